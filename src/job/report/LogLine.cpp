#include "job/report/LogLine.h"

#include <windows.h>

#include <cstdio>
#include <string>
#include <string_view>

#include "job/report/OutcomeWords.h"
#include "text/CodePage.h"
#include "text/GbkChars.h"
#include "text/PathText.h"

namespace {

constexpr std::size_t kShownValueChars = 64;

void Append(Bytes& line, std::u8string_view utf8) { line.data.insert(line.data.end(), utf8.begin(), utf8.end()); }
void Append(Bytes& line, const Bytes& utf8) { line.data.insert(line.data.end(), utf8.data.begin(), utf8.data.end()); }
void Append(Bytes& line, const std::string& ascii) { line.data.insert(line.data.end(), ascii.begin(), ascii.end()); }

std::u8string_view IgnoredMeaning(IgnoredBecause why) {
    switch (why) {
        case IgnoredBecause::NotYesOrNo: return u8"只有“真”表示是";
        case IgnoredBecause::NotASize: return u8"应为带 k、m 或 g 的整数，例如 4g";
        case IgnoredBecause::NotAPercent: return u8"应为 1 到 10 的整数";
        case IgnoredBecause::NotAMethod: return u8"应为 标准、最快、存储 或 最大";
        case IgnoredBecause::NotCodePage936: break;
    }
    return u8"含有代码页 936（GBK）无法表示的字符";
}

// The value up to its kShownValueChars-th character, tabs as blanks.
Bytes ShownValue(const Text& value) {
    std::size_t end = 0;
    std::size_t chars = 0;
    while (end < value.Size() && chars < kShownValueChars) {
        end = NextGbkChar(value, end);
        ++chars;
    }
    std::string shown = value.Bytes().substr(0, end);
    for (char& c : shown)
        if (c == '\t') c = ' ';
    Bytes utf8 = TextToUtf8(Text(shown));
    if (end < value.Size()) Append(utf8, std::u8string_view(u8"…"));
    return utf8;
}

}  // namespace

Bytes LogLine(const LogEntry& entry) {
    const PackOutcome& outcome = entry.outcome;
    Bytes line;
    Append(line, entry.time.Bytes());
    Append(line, u8"\t");
    Append(line, WideToUtf8(entry.item));
    Append(line, u8"\t压缩包：");
    if (outcome.archive) {
        Append(line, WideToUtf8(LastComponent(*outcome.archive)));
        if (outcome.volumes > 0) {
            Append(line, u8"（共 ");
            Append(line, std::to_string(outcome.volumes));
            Append(line, u8" 卷）");
        }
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
    for (std::size_t i = 0; i < entry.ignored.size(); ++i) {
        const IgnoredSetting& ignored = entry.ignored[i];
        Append(line, i == 0 ? u8"\t已忽略的设置：" : u8"；");
        Append(line, TextToUtf8(ignored.key));
        if (ignored.reason != IgnoredBecause::NotCodePage936) {
            Append(line, u8"=");
            Append(line, ShownValue(ignored.value));
        }
        Append(line, u8"（");
        Append(line, IgnoredMeaning(ignored.reason));
        Append(line, u8"）");
    }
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
