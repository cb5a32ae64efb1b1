#include "job/packing/PackItem.h"

#include "archiver/RunArchiver.h"
#include "job/packing/ArchiverFailure.h"
#include "job/packing/PackPlan.h"
#include "job/packing/PackingCommand.h"
#include "job/packing/PublishRun.h"
#include "job/packing/TemporaryFiles.h"
#include "job/storing/StoredFiles.h"

PackOutcome PackItem(const DroppedItem& item, const WideText& dataDir, const Settings& settings,
                     const ArchiverWatch& watch) {
    const PackPlan plan = PlanPacking(item, dataDir, settings);
    if (plan.why != NoArchiveBecause::Unstated) return NoArchive(plan.why);
    // With everything stored there is nothing to decide.
    const std::vector<StoredEntry> stored =
        settings.compression == CompressionWay::Store ? std::vector<StoredEntry>() : DecideStoredFiles(item.path);
    TemporaryFiles files;
    if (const NoArchiveBecause why = files.Prepare(plan); why != NoArchiveBecause::Unstated) return NoArchive(why);
    const WideText command = PackingCommand(plan, settings, dataDir, stored);
    const ArchiverRun run = RunArchiver(command, watch);
    PackOutcome outcome = PublishRun(run, plan, files);
    if (outcome.why == NoArchiveBecause::Unstated && !outcome.archive)
        outcome.why = ArchiverFailure(run, item, dataDir);
    return outcome;
}
