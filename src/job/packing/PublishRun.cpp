#include "job/packing/PublishRun.h"

#include <windows.h>

#include <algorithm>

#include "archiver/ComposeArchiverCommand.h"
#include "job/publish/ArchiverExitCodes.h"
#include "job/publish/PublishPackedArchive.h"
#include "job/publish/WholeArchive.h"

PackOutcome PublishRun(const ArchiverRun& run, const PackPlan& plan, TemporaryFiles& files, const DiskUse& seen,
                       const DiskPlace& place) {
    PackOutcome outcome;
    outcome.exitCode = run.exitCode;
    if (run.cancelled) {
        outcome.why = NoArchiveBecause::Cancelled;
    } else if (!run.exitCode) {
        outcome.why = NoArchiveBecause::ArchiverNotStarted;
    } else if (const DiskUse last = LookedAgain(seen, place, GetTickCount64(), files.volumes.get());
               FilledTheDisk(*run.exitCode, last)) {
        outcome.why = NoArchiveBecause::DiskFull;
        outcome.neededBytes = std::max(last.needed, last.mostWritten);
        outcome.freeBytes = last.leastFree;
    }
    if (!run.exitCode || !ArchiverKeepsArchive(*run.exitCode)) return outcome;
    // Whatever the exit code, only an archive that reads to its end gets a name; anything else
    // stays with the owner, which removes it.
    const std::vector<WideText> parts = PackedArchiveParts(WideText{files.temporaryArchive.get()}, files.volumes.get());
    const WideText password = IsBlankPassword(plan.password) ? WideText{} : plan.password;
    if (!parts.empty() && !IsWholeArchive(parts, password)) {
        if (outcome.why == NoArchiveBecause::Unstated) outcome.why = NoArchiveBecause::ArchiveIncomplete;
        return outcome;
    }
    const PublishedArchive published = PublishPackedArchive(files.temporaryArchive, files.volumes, plan.archivePath);
    outcome.archive = published.path;
    outcome.volumes = published.volumes;
    if (!published.path)
        outcome.why = published.found ? NoArchiveBecause::NotPublished : NoArchiveBecause::NothingWritten;
    return outcome;
}
