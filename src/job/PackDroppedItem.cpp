#include "job/PackDroppedItem.h"

#include <memory>
#include <optional>
#include <vector>

#include "job/data/DataDir.h"
#include "job/data/DataFileNames.h"
#include "job/item/DroppedItem.h"
#include "job/packing/PackItem.h"
#include "job/report/LogLine.h"
#include "job/report/ProgressIcon.h"
#include "job/report/ProgressTexts.h"
#include "job/report/RunLog.h"
#include "job/settings/Settings.h"
#include "job/turns/ArchiverTurn.h"
#include "text/PathText.h"

namespace {

PackOutcome PackArgument(const WideText& argument, const Settings& settings, const ArchiverWatch& watch) {
    // An archive under another password than the one the user set would be worse than none.
    const std::optional<DroppedItem> item = PackableItem(argument);
    if (!item) return NoArchive(NoArchiveBecause::NotAnItem);
    return PackItem(*item, DataDir, settings, watch);
}

// The name the icon shows for an argument: its last component, or the whole path of a root.
WideText ShownName(const WideText& argument) {
    const WideText path = DroppedPath(argument);
    const WideText last = LastComponent(path);
    return last.Empty() ? path : last;
}

// The tooltip, with the runs waiting for their turn counted afresh each time: they come and
// go while this run packs.
void ShowProgress(ProgressIcon& icon, const std::optional<ArchiverTurn>& turn, std::size_t index, std::size_t count,
                  const WideText& name, std::optional<int> percent) {
    const std::size_t waiting = turn ? turn->Waiting() : 0;
    icon.OfferCancelAll(waiting > 0);
    icon.SetTip(ProgressTip(index, count, name, percent, waiting));
}

}  // namespace

RunExitCode PackDroppedItem(const Settings& settings, const std::vector<WideText>& arguments,
                            std::optional<NoArchiveBecause> refused) {
    // Of several items dropped at once none is packed, unless the settings ask for each.
    const bool packEach = arguments.size() == 1 || settings.separateItems;
    const std::size_t count = arguments.size();
    // A run that packs takes its turn first: one archiver at a time in the session. One
    // cancelled while it waits packs nothing, as if cancelled at its first item.
    const bool packs = count != 0 && packEach && !refused;
    std::optional<ArchiverTurn> turn = packs ? ArchiverTurn::Wait() : std::nullopt;
    bool cancelled = packs && !turn;
    // One icon for the whole run, from its turn on; none when nothing was dropped.
    const std::unique_ptr<ProgressIcon> icon =
        settings.progress && count != 0 && !cancelled
            ? ProgressIcon::Show(ProgressTip(1, count, ShownName(arguments[0]), std::nullopt))
            : nullptr;
    // 全部取消 reaches the runs waiting at the moment it is seen, and only once: a run that
    // starts to wait later is another drop.
    bool waitingCancelled = false;
    const auto cancelWaitingOnce = [&] {
        if (waitingCancelled || !icon || !icon->CancelAllRequested() || !turn) return;
        turn->CancelWaiting();
        waitingCancelled = true;
    };
    std::vector<FinishedItem> finished;
    for (std::size_t i = 0; i < count; ++i) {
        const WideText& argument = arguments[i];
        const WideText name = ShownName(argument);
        ArchiverWatch watch;
        if (icon) {
            ShowProgress(*icon, turn, i + 1, count, name, std::nullopt);
            watch.percent = [&](int percent) { ShowProgress(*icon, turn, i + 1, count, name, percent); };
            watch.cancelled = [&] {
                cancelWaitingOnce();
                return icon->CancelRequested();
            };
        }
        // A cancel ends the run: the items after it are not packed either.
        const PackOutcome outcome = cancelled  ? NoArchive(NoArchiveBecause::Cancelled)
                                    : refused  ? NoArchive(*refused)
                                    : packEach ? PackArgument(argument, settings, watch)
                                               : NoArchive(NoArchiveBecause::SeveralItems);
        cancelled = cancelled || outcome.why == NoArchiveBecause::Cancelled;
        if (settings.log)
            AppendToLog(DataDir + WideText{kLogFileName},
                        LogLine({LogTime(), DroppedPath(argument), outcome, settings.testAfterPacking, settings.ignored}));
        finished.push_back({name, outcome, settings.testAfterPacking});
    }
    cancelWaitingOnce();
    // The next run starts packing while this one's notice shows.
    turn.reset();
    // The user who cancelled needs no news of it.
    if (icon && !cancelled) icon->Finish(NoticeFor(finished));
    std::vector<PackOutcome> outcomes;
    for (const FinishedItem& item : finished) outcomes.push_back(item.outcome);
    return ExitCodeOf(outcomes);
}
