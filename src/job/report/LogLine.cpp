#include "job/report/LogLine.h"

#include <windows.h>

#include <cstdio>
#include <string>
#include <string_view>

#include "job/report/OutcomeWords.h"
#include "job/report/ProgressTexts.h"
#include "text/CodePage.h"
#include "text/FileNameUnits.h"
#include "text/PathText.h"

namespace {

constexpr std::size_t kShownValueChars = 64;

void Append(Bytes& line, std::u8string_view utf8) { line.data.insert(line.data.end(), utf8.begin(), utf8.end()); }
void Append(Bytes& line, const Bytes& utf8) { line.data.insert(line.data.end(), utf8.data.begin(), utf8.data.end()); }
void Append(Bytes& line, const std::string& ascii) { line.data.insert(line.data.end(), ascii.begin(), ascii.end()); }

std::u8string_view IgnoredMeaning(IgnoredBecause why) {
    switch (why) {
        case IgnoredBecause::NotYesOrNo: return u8"“真”或“是”表示是，“假”或“否”表示否";
        case IgnoredBecause::NotASize: return u8"应为带 k、m 或 g 的整数，例如 4g";
        case IgnoredBecause::NotAPercent: return u8"应为 1 到 10 的整数";
        case IgnoredBecause::NotAVolumeCount: return u8"应为 1 到 100 的整数，或加 %，例如 10%";
        case IgnoredBecause::NoVolumes: return u8"只在设置了 分卷大小 时有用";
        case IgnoredBecause::NotALength: return u8"长度应为 6 到 32，已用 8 位的随机密码";
        case IgnoredBecause::NotAMethod: break;
    }
    return u8"应为 标准、最快、存储 或 最大";
}


// The value up to its kShownValueChars-th character (a surrogate pair is one), tabs as blanks.
Bytes ShownValue(const WideText& value) {
    const std::wstring& units = value.units;
    std::size_t end = 0;
    std::size_t chars = 0;
    while (end < units.size() && chars < kShownValueChars) {
        end += IsHighSurrogate(units[end]) && end + 1 < units.size() ? 2 : 1;
        ++chars;
    }
    std::wstring shown = units.substr(0, end);
    for (wchar_t& c : shown)
        if (c == L'\t') c = L' ';
    Bytes utf8 = WideToUtf8(WideText{shown});
    if (end < units.size()) Append(utf8, std::u8string_view(u8"…"));
    return utf8;
}

}  // namespace

Bytes IgnoredSettingWords(const IgnoredSetting& ignored) {
    Bytes words = WideToUtf8(ignored.key);
    Append(words, u8"=");
    Append(words, ShownValue(ignored.value));
    Append(words, u8"（");
    Append(words, IgnoredMeaning(ignored.why));
    Append(words, u8"）");
    return words;
}

Bytes LogLine(const LogEntry& entry) {
    const PackOutcome& outcome = entry.outcome;
    Bytes line;
    Append(line, entry.time.Bytes());
    Append(line, u8"\t");
    Append(line, WideToUtf8(entry.item));
    Append(line, u8"\t压缩包：");
    if (outcome.archive) {
        Append(line, WideToUtf8(WideText{ArchiveName(outcome)}));
    } else {
        Append(line, u8"无");
    }
    Append(line, u8"\t");
    Append(line, OutcomeWords(outcome, entry.testAfterPacking));
    Append(line, u8"\t退出码：");
    if (outcome.exitCode)
        Append(line, std::to_string(*outcome.exitCode));
    else
        Append(line, u8"无");
    // A made password the name does not show would be nowhere else: the archive could not
    // be opened. One the name shows is here all the same, for a search of the log.
    if (outcome.archive && outcome.passwordMade) {
        Append(line, u8"\t解压密码：");
        Append(line, WideToUtf8(outcome.password));
    }
    for (std::size_t i = 0; i < entry.ignored.size(); ++i) {
        Append(line, i == 0 ? u8"\t已忽略的设置：" : u8"；");
        Append(line, IgnoredSettingWords(entry.ignored[i]));
    }
    Append(line, u8"\r\n");
    return line;
}

Bytes NoteLine(const Text& time, const WideText& subject, std::u8string_view note) {
    Bytes line;
    Append(line, time.Bytes());
    Append(line, u8"\t");
    Append(line, WideToUtf8(subject));
    Append(line, u8"\t");
    Append(line, note);
    Append(line, u8"\r\n");
    return line;
}

Text LogTime() {
    SYSTEMTIME now{};
    GetLocalTime(&now);
    char time[32];
    std::snprintf(time, sizeof time, "%04u-%02u-%02u %02u:%02u:%02u", now.wYear, now.wMonth, now.wDay, now.wHour,
                  now.wMinute, now.wSecond);
    return Text(time);
}
