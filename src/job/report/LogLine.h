#pragma once
// Room report: what the user is told of a run: the log, the outcome's words, the icon.
#include <string>
#include <string_view>
#include <vector>

#include "job/item/PackOutcome.h"
#include "job/settings/Settings.h"
#include "job/words/Language.h"
#include "text/Text.h"

// One item of one run, as the log records it.
struct LogEntry {
    WideText time;  // local time, as LogTime gives it
    WideText item;  // the item as it was dropped, also when code page 936 cannot hold it
    PackOutcome outcome;
    bool testAfterPacking = false;  // a damaged archive then means a failed test
    std::vector<IgnoredSetting> ignored;
};

// The entry's line of the log: UTF-8, fields separated by tabs, ending in CR LF, so that
// Notepad shows one line per item, its words all in the run's language (here Simplified):
//   time, the item, "压缩包：" and the archive's name (its first volume's, with the number of
//   volumes) or "压缩包：无", the outcome in plain words (完成 / 完成，但有文件未能读取 /
//   未压缩：and why), "退出码：" and the archiver's exit code or 无, "压缩程序：" and the
//   archiver's full path when the item went to an installed WinRAR's, with 密码=随机 and an
//   archive "解压密码：" and the password made for it, and when settings were ignored,
//   "已忽略的设置：" with each key, its value and why.
// The password 密码 gives is shown only where the archive's name shows it, and is never
// written itself; a password made for an archive always is, whether the name shows it or not. A value is shown up to its 64th character, with any tab turned
// into a blank.
Bytes LogLine(const LogEntry& entry, Language language);

// An ignored value as the log and the notice show it: "分卷大小=abc（应为带 k、m 或 g 的整数，例如 4g）".
Bytes IgnoredSettingWords(const IgnoredSetting& ignored, Language language);

// A line of the log about the program rather than an item: the time, the subject (the
// program's path) and a note, separated by tabs, UTF-8, ending in CR LF.
Bytes NoteLine(const WideText& time, const WideText& subject, std::u8string_view note);

// A text of the user's own (a settings file's line, a section's name) as a note shows it, in
// UTF-8: a control character would break the log's line into fields or lines, so each is a
// blank.
std::u8string NoteText(const WideText& text);

// The local time as "2025-01-31 14:03:22": the system's clock, which a run asks through its
// clock (RunSides.h).
WideText LogTime();
