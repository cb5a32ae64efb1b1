#include "job/packing/PackItem.h"

#include "archiver/RunArchiver.h"
#include "job/item/LinkLoop.h"
#include "job/packing/ArchiverFailure.h"
#include "job/packing/PackPlan.h"
#include "job/packing/PackingCommand.h"
#include "job/packing/PublishRun.h"
#include "job/packing/TemporaryFiles.h"
#include "job/publish/DiskSpace.h"
#include "job/storing/StoredFiles.h"

PackOutcome PackItem(const DroppedItem& item, const Text& dataDir, const Settings& settings,
                     const ArchiverWatch& watch) {
    const PackPlan plan = PlanPacking(item, dataDir, settings);
    if (plan.why != NoArchiveBecause::Unstated) return NoArchive(plan.why);
    // The archiver would walk such a loop until its memory is gone, holding the turn.
    if (HoldsLinkLoop(item.path)) return NoArchive(NoArchiveBecause::LinkLoop);
    // With everything stored there is nothing to decide.
    const std::vector<StoredEntry> stored =
        settings.compression == CompressionWay::Store ? std::vector<StoredEntry>() : DecideStoredFiles(item.path);
    TemporaryFiles files;
    if (const NoArchiveBecause why = files.Prepare(plan, item.path); why != NoArchiveBecause::Unstated)
        return NoArchive(why);
    const Text command = PackingCommand(plan, settings, dataDir, stored);
    // The Windows archiver removes what it wrote to a disk it filled before it ends, so the
    // disk is looked at while it runs.
    DiskUse seen;
    ArchiverWatch looked = watch;
    looked.look = [&] { seen = LookedAgain(seen, plan.archiveFolder, files.temporaryArchive, files.volumes); };
    const ArchiverRun run = RunArchiver(command, looked);
    PackOutcome outcome = PublishRun(run, plan, files, seen);
    if (outcome.why == NoArchiveBecause::Unstated && !outcome.archive)
        outcome.why = ArchiverFailure(run, item, dataDir);
    return outcome;
}
