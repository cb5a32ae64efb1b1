#include "job/run/PackRunItems.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <vector>

#include "job/item/ItemFates.h"
#include "job/item/MergedItems.h"
#include "job/report/LogLine.h"
#include "job/report/ProgressTexts.h"
#include "job/report/ShareText.h"
#include "job/run/ItemProgress.h"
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

// Packs each item left to the packer and records what each came to, in the log and for the
// notice; a cancel ends the items after it as cancelled.
std::vector<FinishedItem> PackEach(const std::vector<RunItem>& items, const Settings& settings, Language language,
                                   const RunSides& sides, ItemProgress& progress) {
    std::vector<FinishedItem> finished;
    bool cancelled = false;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const RunItem& item = items[i];
        const ArchiverWatch watch = progress.Watch(i + 1, item.shownName);
        const PackOutcome outcome = cancelled      ? NoArchive(NoArchiveBecause::Cancelled)
                                    : item.outcome ? *item.outcome
                                                   : sides.packer.Pack(*item.item, watch);
        cancelled = cancelled || outcome.why == NoArchiveBecause::Cancelled;
        if (settings.log)
            sides.log.Append(LogLine(
                {sides.clock.Now(), item.logName, outcome, settings.testAfterPacking, settings.ignored}, language));
        finished.push_back({item.shownName, outcome, settings.testAfterPacking});
    }
    return finished;
}

}  // namespace

RunExitCode PackRunItems(const std::vector<RunItem>& arguments, const Settings& settings, Language language,
                         const RunSides& sides, const std::optional<PackOutcome>& refused,
                         const std::vector<WideText>& notes, bool selection) {
    const Settings itemSettings = ItemSettings(settings, selection);
    // A run that packs takes its turn first: one archiver at a time in the session.
    const bool packs = PacksAny(arguments, itemSettings, refused);
    const bool holdsTurn = packs && sides.turn.Wait();
    const TurnAtStart turn = !packs ? TurnAtStart::NotWaited : holdsTurn ? TurnAtStart::Held : TurnAtStart::Cancelled;
    const std::vector<RunItem> items = DecideRunItems(arguments, itemSettings, refused, turn);
    NoteMergeRule(arguments.size(), settings, language, sides.log);
    const std::size_t count = items.size();
    // One icon for the whole run, from its turn on; none when nothing was dropped.
    const bool shown = settings.progress && count != 0 && turn != TurnAtStart::Cancelled &&
                       sides.icon.Show(ProgressTip(language, 1, count, items[0].shownName, std::nullopt));
    ItemProgress progress(sides, language, count, shown, holdsTurn);
    const std::vector<FinishedItem> finished = PackEach(items, settings, language, sides, progress);
    progress.CancelWaitingOnce();
    // The next run starts packing while this one's notice shows.
    if (holdsTurn) sides.turn.Release();
    std::vector<PackOutcome> outcomes;
    for (const FinishedItem& item : finished) outcomes.push_back(item.outcome);
    // Before the notice, which the user may answer by pasting.
    ShareOnClipboard(outcomes, settings, language, sides);
    // The user who cancelled needs no news of it: a cancel, while the run waited or packed,
    // leaves its items cancelled.
    const bool cancelled = std::any_of(outcomes.begin(), outcomes.end(), [](const PackOutcome& outcome) {
        return outcome.why == NoArchiveBecause::Cancelled;
    });
    if (!cancelled) ShowNotice(finished, notes, shown, settings, language, sides.icon);
    return ExitCodeOf(outcomes);
}
