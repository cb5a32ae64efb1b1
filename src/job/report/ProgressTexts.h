#pragma once
#include <cstddef>
#include <optional>
#include <vector>

#include "job/item/PackOutcome.h"
#include "job/words/Language.h"
#include "text/Text.h"

// The texts of the notification-area icon, in UTF-16 and cut to what the shell shows.

// The texts are in the run's language; the examples here are Simplified Chinese.

// The tooltip while an item is packed: its name and the percentage done, after the item's
// place in the run when the run has several ("2/5 报告 42%"), and how many runs wait for
// their turn after it, if any ("报告 42%（还有 3 项）"). No percentage before the archiver
// has told one.
WideText ProgressTip(Language language, std::size_t index, std::size_t count, const WideText& itemName,
                     std::optional<int> percent, std::size_t waiting = 0);

// One item of a finished run.
struct FinishedItem {
    WideText name;  // the item's name, as the tooltip showed it
    PackOutcome outcome;
    bool testAfterPacking = false;
};

// The notification at the end of a run.
struct FinishedNotice {
    WideText title;
    WideText text;
    bool failed = false;  // some item got no archive
    // What a click shows selected in its folder: the last archive made, if any.
    std::optional<WideText> select;
};

// For one item: 已完成 (or the outcome's words, when files could not be read) and the
// archive's name, or 未压缩 and why (the file it is about shortened to its last folder and
// name). For several: how many got their archive, and a line per item. Then a line per note
// (what the settings file holds that does nothing), as far as the shell's room goes.
FinishedNotice NoticeFor(const std::vector<FinishedItem>& items, Language language,
                         const std::vector<WideText>& notes = {});

// A path as a notice shows it: whole when short, else "…" and its last folder and name.
std::wstring ShortenedPath(const std::wstring& path);

// An archive's name as every report shows it: its file name, for a set the first volume's
// with the number of volumes ("报告.part1.rar（共 3 卷）"). Only for an outcome with an archive.
std::wstring ArchiveName(const PackOutcome& outcome, Language language);

// The sizes the shell keeps, each with its terminating zero.
inline constexpr std::size_t kTipUnits = 128;
inline constexpr std::size_t kNoticeTitleUnits = 64;
inline constexpr std::size_t kNoticeTextUnits = 256;
