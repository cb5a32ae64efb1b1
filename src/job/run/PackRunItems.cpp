#include "job/run/PackRunItems.h"

#include <optional>
#include <vector>

#include "job/item/ChildItems.h"
#include "job/item/MergedItems.h"
#include "job/report/LogLine.h"
#include "job/report/ProgressTexts.h"
#include "job/report/ShareText.h"
#include "job/words/Word.h"

namespace {

// With 复制分享文字=真, the share text of the archives the run made goes on the clipboard; a
// run that made none leaves the clipboard as it is. A clipboard that does not take it is
// said in the log; the run's outcome stays what it is.
void ShareOnClipboard(const std::vector<PackOutcome>& outcomes, const Settings& settings, Language language,
                      const RunSides& sides) {
    if (!settings.shareText) return;
    const WideText text = ShareText(outcomes, language);
    if (text.Empty()) return;
    const std::u8string meaning = NotSharedMeaning(sides.clipboard.Put(text), language);
    if (!meaning.empty() && settings.log) sides.log.Note(meaning);
}

// The run's notice, on the icon that showed the progress; without one, for a run that left an
// item without its archive, on an icon shown for the notice alone: without a word the drop
// would look like a success, or like nothing at all.
void ShowNotice(const std::vector<FinishedItem>& finished, const std::vector<WideText>& notes, bool shown,
                const Settings& settings, Language language, RunIcon& icon) {
    if (finished.empty()) return;
    const FinishedNotice notice = NoticeFor(finished, language, notes);
    const bool failureShown = notice.failed && settings.failureNotice;
    if (shown || (failureShown && icon.Show(ProgressTip(language, finished.size(), finished.size(),
                                                        finished.back().name, std::nullopt))))
        icon.Finish(notice);
}

// Merging wins over the keys that would pack the items, or a folder's children, one by one:
// the user who wrote both learns from the log which one the run followed.
void NoteMergeRule(std::size_t count, const Settings& settings, Language language, LogWriter& log) {
    if (settings.log && MergesItems(count, settings) && (settings.separateItems || settings.separateChildren))
        log.Note(Utf8Word(language, IDS_MERGE_RULE));
}

}  // namespace

RunExitCode PackRunItems(const std::vector<ItemArgument>& arguments, const Settings& settings, Language language,
                            const RunSides& sides, const std::optional<PackOutcome>& refused,
                            const std::vector<WideText>& notes, bool selection) {
    // Of several items dropped at once none is packed, unless the settings ask for each; of a
    // selection each is, as if they asked (a folder's children too, with 子项分别压缩=真).
    Settings eachSettings = settings;
    eachSettings.separateItems = settings.separateItems || selection;
    const bool packEach = PacksEachItem(arguments.size(), eachSettings);
    // A run that packs takes its turn first: one archiver at a time in the session. One
    // cancelled while it waits packs nothing, as if cancelled at its first item.
    const bool packs = !arguments.empty() && packEach && !refused;
    const bool holdsTurn = packs && sides.turn.Wait();
    bool cancelled = packs && !holdsTurn;
    // A folder's children are listed once the turn is taken: no archiver of the session
    // writes into the folder then, and nothing this run writes can become a child. A run
    // that never got its turn lists nothing.
    const std::vector<RunItem> items = ItemsOfRun(arguments, eachSettings, holdsTurn);
    NoteMergeRule(arguments.size(), settings, language, sides.log);
    const std::size_t count = items.size();
    // One icon for the whole run, from its turn on; none when nothing was dropped.
    const bool shown = settings.progress && count != 0 && !cancelled &&
                       sides.icon.Show(ProgressTip(language, 1, count, items[0].argument.shownName, std::nullopt));
    // 全部取消 reaches the runs waiting at the moment it is seen, and only once: a run that
    // starts to wait later is another drop.
    bool waitingCancelled = false;
    const auto cancelWaitingOnce = [&] {
        if (waitingCancelled || !shown || !sides.icon.CancelAllRequested() || !holdsTurn) return;
        sides.turn.CancelWaiting();
        waitingCancelled = true;
    };
    // The tooltip, with the runs waiting for their turn counted afresh each time: they come
    // and go while this run packs.
    const auto showProgress = [&](std::size_t index, const WideText& name, std::optional<int> percent) {
        const std::size_t waiting = holdsTurn ? sides.turn.Waiting() : 0;
        sides.icon.OfferCancelAll(waiting > 0);
        sides.icon.SetTip(ProgressTip(language, index, count, name, percent, waiting));
    };
    std::vector<FinishedItem> finished;
    for (std::size_t i = 0; i < count; ++i) {
        const ItemArgument& argument = items[i].argument;
        ArchiverWatch watch;
        if (shown) {
            showProgress(i + 1, argument.shownName, std::nullopt);
            watch.percent = [&](int percent) { showProgress(i + 1, argument.shownName, percent); };
            watch.cancelled = [&] {
                cancelWaitingOnce();
                return sides.icon.CancelRequested();
            };
        }
        const PackOutcome outcome = cancelled          ? NoArchive(NoArchiveBecause::Cancelled)
                                    : refused          ? *refused
                                    : !packEach        ? NoArchive(NoArchiveBecause::SeveralItems)
                                    : items[i].refused ? NoArchive(*items[i].refused, items[i].about)
                                    : !argument.item   ? NoArchive(NoArchiveBecause::NotAnItem)
                                                       : sides.packer.Pack(*argument.item, watch);
        cancelled = cancelled || outcome.why == NoArchiveBecause::Cancelled;
        if (settings.log)
            sides.log.Append(LogLine(
                {sides.clock.Now(), argument.logName, outcome, settings.testAfterPacking, settings.ignored}, language));
        finished.push_back({argument.shownName, outcome, settings.testAfterPacking});
    }
    cancelWaitingOnce();
    // The next run starts packing while this one's notice shows.
    if (holdsTurn) sides.turn.Release();
    std::vector<PackOutcome> outcomes;
    for (const FinishedItem& item : finished) outcomes.push_back(item.outcome);
    // Before the notice, which the user may answer by pasting.
    ShareOnClipboard(outcomes, settings, language, sides);
    // The user who cancelled needs no news of it.
    if (!cancelled) ShowNotice(finished, notes, shown, settings, language, sides.icon);
    return ExitCodeOf(outcomes);
}
