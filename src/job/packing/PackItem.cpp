#include "job/packing/PackItem.h"

#include "archiver/RunArchiver.h"
#include "job/packing/PackPlan.h"
#include "job/packing/PackingCommand.h"
#include "job/packing/PublishRun.h"
#include "job/packing/TemporaryFiles.h"

PackOutcome PackItem(const DroppedItem& item, const Text& dataDir, const PackSettings& settings,
                     const PackOptions& options, const ArchiverWatch& watch) {
    const PackPlan plan = PlanPacking(item, dataDir, settings, options);
    if (plan.why != NoArchiveBecause::Unstated) return NoArchive(plan.why);
    TemporaryFiles files;
    if (const NoArchiveBecause why = files.Prepare(plan); why != NoArchiveBecause::Unstated) return NoArchive(why);
    const Text command = PackingCommand(plan, settings, options, dataDir);
    const ConsoleRun run = RunArchiver(command, watch);
    return PublishRun(run, plan, files);
}
