#include "job/packing/PackItem.h"

#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <vector>
#include <optional>

#include "archiver/ComposeArchiverCommand.h"
#include "archiver/Interpreter.h"
#include "archiver/RunArchiver.h"
#include "job/packing/ArchiverFailure.h"
#include "job/packing/PackPlan.h"
#include "job/packing/PackingCommand.h"
#include "job/packing/PublishRun.h"
#include "job/packing/TemporaryFiles.h"
#include "job/publish/DiskLooks.h"
#include "job/publish/DiskSpace.h"
#include "job/storing/StoredFiles.h"

namespace {

std::uint64_t LongestPath(const std::vector<WideText>& paths) {
    std::uint64_t longest = 0;
    for (const WideText& path : paths) longest = std::max<std::uint64_t>(longest, path.units.size());
    return longest;
}

}  // namespace

PackOutcome PackItem(const DroppedItem& item, const PackingInputs& inputs, const ArchiverWatch& watch) {
    const PackPlan plan = PlanPacking(item, inputs);
    if (plan.why != NoArchiveBecause::Unstated) return NoArchive(plan.why, plan.about);
    const auto withPassword = [&](PackOutcome outcome) {
        if (inputs.archiver.source == ArchiverSource::Installed) outcome.archiver = inputs.archiver.path;
        if (!IsBlankPassword(plan.password)) outcome.password = plan.password;
        outcome.passwordMade = inputs.settings.randomPasswordLength != 0;  // 密码=随机
        return outcome;
    };
    // One walk of the item: what to store, what 排除 leaves out, and whether a folder in it
    // loops back above itself, which the archiver would walk until its memory is gone,
    // holding the turn.
    const std::vector<WideText> packed = PackedPaths(item);
    const StoringDecision decision = DecideStoredFiles(packed, inputs.settings.compression != CompressionWay::Store,
                                                       inputs.settings.excludeMasks);
    if (decision.loops) return withPassword(NoArchive(NoArchiveBecause::LinkLoop));
    // The line holds the item's path several times, and its folder's for the run's files: a
    // path of a few thousand characters makes a line the interpreter refuses whole.
    // Merged items the line has no room for go in a list file, whatever their number.
    WideText command = PackingCommand(plan, inputs, decision);
    const bool listed = !plan.sources.empty() && !InterpreterRunsWhole(command);
    if (listed) command = PackingCommand(plan, inputs, decision, true);
    if (!InterpreterRunsWhole(command)) return withPassword(PathTooLong(LongestPath(packed)));
    TemporaryFiles files;
    if (const NoArchiveBecause why =
            files.Prepare(plan, packed.front(), decision.leftOut, listed ? plan.sources : std::vector<WideText>());
        why != NoArchiveBecause::Unstated)
        return withPassword(NoArchive(why));
    // Data that cannot shrink takes its size in the archive: a disk with less room left (once
    // ended runs' leftovers are gone) makes no archive, and the archiver never starts.
    DiskUse seen{.needed = ArchiveNeeds(decision.cannotShrinkBytes, inputs.settings.recoveryPercent)};
    if (const std::optional<std::uint64_t> free = FreeSpaceIn(plan.archiveFolder); free && *free < seen.needed)
        return withPassword(DiskShort(seen.needed, *free));
    // The Windows archiver removes what it wrote to a disk it filled before it ends, so the
    // disk is looked at while it runs, as often as its free space asks (DiskLooks.h).
    const DiskPlace place{plan.archiveFolder, plan.temporaryArchivePath, !inputs.settings.volumeSize.Empty()};
    seen.lastLookMs = GetTickCount64();
    ArchiverWatch looked = watch;
    looked.look = [&] { return LookAtTheDisk(seen, place); };
    const ArchiverRun run = RunArchiver(command, looked);
    files.TakeVolumes(plan);
    PackOutcome outcome = PublishRun(run, plan, files, seen, place);
    if (outcome.why == NoArchiveBecause::Unstated && !outcome.archive) {
        const ArchiverFailureFound found = ArchiverFailure(run, item, inputs.archiver);
        outcome.why = found.why;
        outcome.about = found.file;
        outcome.systemText = found.systemText;
    }
    return withPassword(outcome);
}
