#include "job/packing/PackItem.h"

#include "archiver/RunArchiver.h"
#include "job/packing/PackPlan.h"
#include "job/packing/PackingCommand.h"
#include "job/packing/PublishRun.h"
#include "job/packing/TemporaryFiles.h"

PackOutcome PackItem(const DroppedItem& item, const Text& dataDir, const Settings& settings,
                     const ArchiverWatch& watch) {
    const PackPlan plan = PlanPacking(item, dataDir, settings);
    if (plan.why != NoArchiveBecause::Unstated) return NoArchive(plan.why);
    TemporaryFiles files;
    if (const NoArchiveBecause why = files.Prepare(plan); why != NoArchiveBecause::Unstated) return NoArchive(why);
    const Text command = PackingCommand(plan, settings, dataDir);
    const ConsoleRun run = RunArchiver(command, watch);
    return PublishRun(run, plan, files);
}
