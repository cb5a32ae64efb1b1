#include "job/packing/PublishRun.h"

#include "job/publish/ArchiverExitCodes.h"
#include "job/publish/PublishPackedArchive.h"

PackOutcome PublishRun(const ArchiverRun& run, const PackPlan& plan, TemporaryFiles& files, const DiskUse& seen) {
    PackOutcome outcome;
    outcome.exitCode = run.exitCode;
    if (run.cancelled) outcome.why = NoArchiveBecause::Cancelled;
    else if (!run.exitCode) outcome.why = NoArchiveBecause::ArchiverNotStarted;
    else if (FilledTheDisk(*run.exitCode, seen, plan.archiveFolder, files.temporaryArchive, files.volumes.get()))
        outcome.why = NoArchiveBecause::DiskFull;
    if (run.exitCode && ArchiverKeepsArchive(*run.exitCode)) {
        const PublishedArchive published = PublishPackedArchive(files.temporaryArchive, files.volumes, plan.archivePath);
        outcome.archive = published.path;
        outcome.volumes = published.volumes;
        if (!published.path)
            outcome.why = published.found ? NoArchiveBecause::NotPublished : NoArchiveBecause::NothingWritten;
    }
    return outcome;
}
