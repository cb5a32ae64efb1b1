#include "job/packing/PackItem.h"

#include "archiver/ComposeArchiverCommand.h"
#include "archiver/RunArchiver.h"
#include "job/packing/ArchiverFailure.h"
#include "job/packing/PackPlan.h"
#include "job/packing/PackingCommand.h"
#include "job/packing/PublishRun.h"
#include "job/packing/TemporaryFiles.h"
#include "job/publish/DiskSpace.h"
#include "job/storing/StoredFiles.h"

PackOutcome PackItem(const DroppedItem& item, const PackingInputs& inputs, const ArchiverWatch& watch) {
    const PackPlan plan = PlanPacking(item, inputs);
    if (plan.why != NoArchiveBecause::Unstated) return NoArchive(plan.why, plan.about);
    const auto withPassword = [&](PackOutcome outcome) {
        if (!IsBlankPassword(plan.password)) outcome.password = plan.password;
        outcome.passwordMade = inputs.settings.randomPasswordLength != 0;  // 密码=随机
        return outcome;
    };
    // One walk of the item: what to store, and whether a folder in it loops back above itself,
    // which the archiver would walk until its memory is gone, holding the turn.
    const StoringDecision decision = DecideStoredFiles(item.path, inputs.settings.compression != CompressionWay::Store);
    if (decision.loops) return withPassword(NoArchive(NoArchiveBecause::LinkLoop));
    TemporaryFiles files;
    if (const NoArchiveBecause why = files.Prepare(plan, item.path); why != NoArchiveBecause::Unstated)
        return withPassword(NoArchive(why));
    const WideText command = PackingCommand(plan, inputs, decision.stored);
    // The Windows archiver removes what it wrote to a disk it filled before it ends, so the
    // disk is looked at while it runs.
    DiskUse seen;
    ArchiverWatch looked = watch;
    looked.look = [&] {
        seen = LookedAgain(seen, plan.archiveFolder, files.temporaryArchive, FindVolumes(plan.temporaryArchivePath));
    };
    const ArchiverRun run = RunArchiver(command, looked);
    files.TakeVolumes(plan);
    PackOutcome outcome = PublishRun(run, plan, files, seen);
    if (outcome.why == NoArchiveBecause::Unstated && !outcome.archive) {
        const ArchiverFailureFound found = ArchiverFailure(run, item, inputs.dataDir);
        outcome.why = found.why;
        outcome.about = found.file;
        outcome.systemText = found.systemText;
    }
    return withPassword(outcome);
}
