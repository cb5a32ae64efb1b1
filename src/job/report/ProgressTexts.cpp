#include "job/report/ProgressTexts.h"

#include <string>

#include "job/report/OutcomeWords.h"
#include "job/words/Word.h"
#include "text/CodePage.h"
#include "text/FileNameUnits.h"
#include "text/PathText.h"

namespace {

std::wstring FromUtf8(const Bytes& utf8) { return Utf8ToWide(utf8).units; }

// `text` cut to fit `units` units with the terminating zero, ending in "…" when cut and
// never between the two halves of a surrogate pair.
std::wstring Fit(const std::wstring& text, std::size_t units) {
    if (text.size() < units) return text;
    std::size_t keep = units >= 2 ? units - 2 : 0;
    if (keep > 0 && IsHighSurrogate(text[keep - 1])) --keep;
    return text.substr(0, keep) + L"…";
}

// An item's line of the notification: its archive's name, or its name and why it has none.
std::wstring ItemLine(const FinishedItem& item, Language language) {
    if (item.outcome.archive) return ArchiveName(item.outcome, language);
    const PackOutcome& outcome = item.outcome;
    return item.name.units + Word(language, IDS_ITEM_BECAUSE) +
           FromUtf8(NoArchiveWords(outcome, item.testAfterPacking, language, ShortenedPath(outcome.about.units)));
}

// The title of a notice of one item.
std::wstring OneItemTitle(const PackOutcome& outcome, Language language) {
    if (!outcome.archive) return Word(language, IDS_NOTICE_NOT_PACKED);
    return Word(language, outcome.exitCode == 0u ? IDS_NOTICE_DONE : IDS_NOTICE_DONE_UNREAD);
}

// The title of a notice of several items: how many got their archive, how many did not.
std::wstring SeveralItemsTitle(std::size_t packed, std::size_t count, Language language) {
    const std::wstring done = WordWith(language, IDS_NOTICE_DONE_COUNT, std::to_wstring(packed));
    const std::wstring notPacked = WordWith(language, IDS_NOTICE_NOT_PACKED_COUNT, std::to_wstring(count - packed));
    if (packed == 0) return notPacked;
    if (packed == count) return done;
    return done + Word(language, IDS_NOTICE_SEPARATOR) + notPacked;
}

}  // namespace

std::wstring ShortenedPath(const std::wstring& path) {
    // A balloon is narrow, and a Chinese character takes two columns of it.
    constexpr std::size_t kShownUnits = 32;
    if (path.size() <= kShownUnits) return path;
    const std::size_t last = path.find_last_of(L'\\');
    const std::size_t folder = last == 0 || last == std::wstring::npos ? last : path.find_last_of(L'\\', last - 1);
    if (folder == std::wstring::npos || folder == 0) return path;
    return L"…" + path.substr(folder);
}

std::wstring ArchiveName(const PackOutcome& outcome, Language language) {
    std::wstring name = LastComponent(*outcome.archive).units;
    if (outcome.volumes > 0) name += WordWith(language, IDS_VOLUMES, std::to_wstring(outcome.volumes));
    return name;
}

WideText ProgressTip(Language language, std::size_t index, std::size_t count, const WideText& itemName,
                     std::optional<int> percent, std::size_t waiting) {
    const std::wstring place = count > 1 ? std::to_wstring(index) + L"/" + std::to_wstring(count) + L" " : L"";
    const std::wstring done = percent ? L" " + std::to_wstring(*percent) + L"%" : L"";
    const std::wstring after = waiting > 0 ? WordWith(language, IDS_TIP_WAITING, std::to_wstring(waiting)) : L"";
    const std::size_t room = kTipUnits - place.size() - done.size() - after.size();
    return WideText{place + Fit(itemName.units, room) + done + after};
}

FinishedNotice NoticeFor(const std::vector<FinishedItem>& items, Language language,
                         const std::vector<WideText>& notes) {
    FinishedNotice notice;
    std::size_t packed = 0;
    for (const FinishedItem& item : items) {
        if (!item.outcome.archive) continue;
        ++packed;
        notice.select = *item.outcome.archive;
    }
    notice.failed = packed < items.size();
    std::wstring title;
    std::wstring text;
    if (items.size() == 1) {
        title = OneItemTitle(items.front().outcome, language);
        text = ItemLine(items.front(), language);
    } else {
        title = SeveralItemsTitle(packed, items.size(), language);
        for (const FinishedItem& item : items) text += (text.empty() ? L"" : L"\n") + ItemLine(item, language);
    }
    for (const WideText& note : notes) text += (text.empty() ? L"" : L"\n") + note.units;
    notice.title = WideText{Fit(title, kNoticeTitleUnits)};
    notice.text = WideText{Fit(text, kNoticeTextUnits)};
    return notice;
}
