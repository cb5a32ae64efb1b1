#include "job/LogLine.h"

#include <windows.h>

#include <cstdio>
#include <string>
#include <string_view>

#include "job/PublishArchive.h"
#include "text/CodePage.h"
#include "text/GbkChars.h"

namespace {

constexpr std::size_t kShownValueChars = 64;

void Append(Bytes& line, std::u8string_view utf8) { line.data.insert(line.data.end(), utf8.begin(), utf8.end()); }
void Append(Bytes& line, const Bytes& utf8) { line.data.insert(line.data.end(), utf8.data.begin(), utf8.data.end()); }
void Append(Bytes& line, const std::string& ascii) { line.data.insert(line.data.end(), ascii.begin(), ascii.end()); }

// What the archiver's exit codes mean, in its own documentation's order.
std::u8string_view ExitCodeMeaning(std::uint32_t code, bool tested) {
    switch (code) {
        case 2: return u8"压缩程序遇到严重错误";
        case 3: return tested ? u8"压缩后测试未通过，压缩包已删除" : u8"数据校验出错";
        case 4: return u8"压缩包已被锁定";
        case 5: return u8"写入出错（例如磁盘已满）";
        case 6: return u8"有文件无法打开";
        case 7: return u8"压缩程序的参数有误";
        case 8: return u8"内存不足";
        case 9: return u8"无法创建压缩包";
        case 10: return u8"没有要压缩的文件（可能都被排除了）";
        case 11: return u8"密码错误";
        case 12: return u8"读取出错";
        case 255: return u8"压缩被中断";
        // cmd.exe's answer for a program it cannot find.
        case 9009: return u8"找不到压缩程序 data\\Rar.exe";
        default: return u8"压缩程序出错";
    }
}

std::u8string_view NoArchiveMeaning(NoArchiveBecause why) {
    switch (why) {
        case NoArchiveBecause::NotAnItem: return u8"空的名字，或整个驱动器、共享文件夹，不能压缩";
        case NoArchiveBecause::NameNotHeld: return u8"名字含有代码页 936（GBK）无法表示的字符";
        case NoArchiveBecause::PasswordNotHeld: return u8"密码含有代码页 936（GBK）无法表示的字符";
        case NoArchiveBecause::SeveralItems:
            return u8"一次拖入了多个文件或文件夹（要逐个压缩，请设置 多项分别压缩=真）";
        case NoArchiveBecause::NothingWritten: return u8"压缩程序没有写出压缩包";
        case NoArchiveBecause::NotPublished: return u8"压缩包无法以它的名字保存";
        case NoArchiveBecause::Unstated: break;
    }
    return u8"压缩程序未能运行";
}

std::u8string_view IgnoredMeaning(IgnoredBecause why) {
    switch (why) {
        case IgnoredBecause::NotYesOrNo: return u8"只有“真”表示是";
        case IgnoredBecause::NotASize: return u8"应为带 k、m 或 g 的整数，例如 4g";
        case IgnoredBecause::NotAPercent: return u8"应为 1 到 10 的整数";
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

// The name after the last backslash; the archive lies beside the item.
WideText FileName(const WideText& path) {
    const std::wstring units = path.units.c_str();
    return WideText{units.substr(units.find_last_of(L'\\') + 1)};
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
        Append(line, WideToUtf8(FileName(*outcome.archive)));
        if (outcome.volumes > 0) {
            Append(line, u8"（共 ");
            Append(line, std::to_string(outcome.volumes));
            Append(line, u8" 卷）");
        }
    } else {
        Append(line, u8"无");
    }
    Append(line, u8"\t");
    if (outcome.archive && outcome.exitCode == 0u) {
        Append(line, u8"完成");
    } else if (outcome.archive) {
        Append(line, u8"完成，但有文件未能读取");
    } else {
        Append(line, u8"未压缩：");
        const bool archiverFailed = outcome.exitCode && !ArchiverKeepsArchive(*outcome.exitCode);
        Append(line, archiverFailed ? ExitCodeMeaning(*outcome.exitCode, entry.testAfterPacking)
                                    : NoArchiveMeaning(outcome.why));
    }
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
