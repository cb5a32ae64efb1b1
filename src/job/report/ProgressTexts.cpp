#include "job/report/ProgressTexts.h"

#include <string>

#include "job/report/OutcomeWords.h"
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
std::wstring ItemLine(const FinishedItem& item) {
    if (item.outcome.archive) return ArchiveName(item.outcome);
    const PackOutcome& outcome = item.outcome;
    PackOutcome without = outcome;
    without.about = WideText();
    std::wstring line = item.name.units + L"：" + FromUtf8(NoArchiveWords(without, item.testAfterPacking));
    if (outcome.about.Empty()) return line;
    line += L"：" + ShortenedPath(outcome.about.units);
    if (!outcome.systemText.Empty()) line += L"（" + outcome.systemText.units + L"）";
    return line;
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

std::wstring ArchiveName(const PackOutcome& outcome) {
    std::wstring name = LastComponent(*outcome.archive).units;
    if (outcome.volumes > 0) name += L"（共 " + std::to_wstring(outcome.volumes) + L" 卷）";
    return name;
}

WideText ProgressTip(std::size_t index, std::size_t count, const WideText& itemName, std::optional<int> percent,
                     std::size_t waiting) {
    const std::wstring place = count > 1 ? std::to_wstring(index) + L"/" + std::to_wstring(count) + L" " : L"";
    const std::wstring done = percent ? L" " + std::to_wstring(*percent) + L"%" : L"";
    const std::wstring after = waiting > 0 ? L"（还有 " + std::to_wstring(waiting) + L" 项）" : L"";
    const std::size_t room = kTipUnits - place.size() - done.size() - after.size();
    return WideText{place + Fit(itemName.units, room) + done + after};
}

FinishedNotice NoticeFor(const std::vector<FinishedItem>& items, const std::vector<WideText>& notes) {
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
        const PackOutcome& outcome = items.front().outcome;
        title = !outcome.archive      ? L"未压缩"
                : outcome.exitCode == 0u ? L"已完成"
                                       : L"已" + FromUtf8(OutcomeWords(outcome, items.front().testAfterPacking));
        text = ItemLine(items.front());
    } else {
        const std::wstring notPacked = L"未压缩 " + std::to_wstring(items.size() - packed) + L" 项";
        title = packed == 0                ? notPacked
                : packed == items.size() ? L"已完成 " + std::to_wstring(packed) + L" 项"
                                         : L"已完成 " + std::to_wstring(packed) + L" 项，" + notPacked;
        for (const FinishedItem& item : items) text += (text.empty() ? L"" : L"\n") + ItemLine(item);
    }
    for (const WideText& note : notes) text += (text.empty() ? L"" : L"\n") + note.units;
    notice.title = WideText{Fit(title, kNoticeTitleUnits)};
    notice.text = WideText{Fit(text, kNoticeTextUnits)};
    return notice;
}
