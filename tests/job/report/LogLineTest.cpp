// The log's line for one item: what a user reads there, byte for byte.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "job/report/LogLine.h"
#include "support/Gbk.h"

namespace {

std::string Utf8(const std::u8string& text) { return std::string(text.begin(), text.end()); }

struct LineCase {
    const char* name;
    const wchar_t* item;
    std::optional<std::uint32_t> exitCode;
    const wchar_t* archive;  // null: none
    unsigned volumes;
    NoArchiveBecause why;
    bool tested;
    std::vector<IgnoredSetting> ignored;
    std::u8string expected;  // after the time and its tab
    const wchar_t* password = L"";  // what the archive is locked with
    bool passwordMade = false;      // 密码=随机
    const wchar_t* archiver = nullptr;  // an installed WinRAR's Rar.exe the item went to
};
void PrintTo(const LineCase& c, std::ostream* out) { *out << c.name; }

class LogLineTable : public ::testing::TestWithParam<LineCase> {};

TEST_P(LogLineTable, SaysWhatCameOfTheItem) {
    const LineCase& c = GetParam();
    LogEntry entry;
    entry.time = WideText{L"2025-01-31 14:03:22"};
    entry.item = WideText{c.item};
    entry.outcome.exitCode = c.exitCode;
    if (c.archive) entry.outcome.archive = WideText{c.archive};
    entry.outcome.volumes = c.volumes;
    entry.outcome.why = c.why;
    entry.outcome.password = WideText{c.password};
    entry.outcome.passwordMade = c.passwordMade;
    if (c.archiver) entry.outcome.archiver = WideText{c.archiver};
    entry.testAfterPacking = c.tested;
    entry.ignored = c.ignored;

    const Bytes line = LogLine(entry, Language::Simplified);

    EXPECT_EQ(std::string(line.data.begin(), line.data.end()), "2025-01-31 14:03:22\t" + Utf8(c.expected));
}

const wchar_t kItem[] = L"D:\\Work\\\x62A5\x544A.txt";  // D:\Work\报告.txt
using W = NoArchiveBecause;

INSTANTIATE_TEST_SUITE_P(
    Cases, LogLineTable,
    ::testing::Values(
        LineCase{"Done", kItem, 0u, L"D:\\Work\\\x62A5\x544A\xFF08\x5BC6\x7801\xFF1A" L"38wf\xFF09.rar", 0, W::Unstated,
                 false, {}, u8"D:\\Work\\报告.txt\t压缩包：报告（密码：38wf）.rar\t完成\t退出码：0\r\n"},
        LineCase{"DoneWithWarning", kItem, 1u, L"D:\\Work\\\x62A5\x544A.rar", 0, W::Unstated, false, {},
                 u8"D:\\Work\\报告.txt\t压缩包：报告.rar\t完成，但有文件未能读取\t退出码：1\r\n"},
        LineCase{"Volumes", kItem, 0u, L"D:\\Work\\\x62A5\x544A(2).part1.rar", 3, W::Unstated, false, {},
                 u8"D:\\Work\\报告.txt\t压缩包：报告(2).part1.rar（共 3 卷）\t完成\t退出码：0\r\n"},
        LineCase{"FatalError", kItem, 2u, nullptr, 0, W::Unstated, false, {},
                 u8"D:\\Work\\报告.txt\t压缩包：无\t未压缩：压缩程序遇到严重错误\t退出码：2\r\n"},
        LineCase{"DamagedWithoutTest", kItem, 3u, nullptr, 0, W::Unstated, false, {},
                 u8"D:\\Work\\报告.txt\t压缩包：无\t未压缩：数据校验出错\t退出码：3\r\n"},
        LineCase{"TestFailed", kItem, 3u, nullptr, 0, W::Unstated, true, {},
                 u8"D:\\Work\\报告.txt\t压缩包：无\t未压缩：压缩后测试未通过，压缩包已删除\t退出码：3\r\n"},
        LineCase{"EverythingExcluded", kItem, 10u, nullptr, 0, W::Unstated, false, {},
                 u8"D:\\Work\\报告.txt\t压缩包：无\t未压缩：没有要压缩的文件（可能都被排除了）\t退出码：10\r\n"},
        LineCase{"UnknownCode", kItem, 77u, nullptr, 0, W::Unstated, false, {},
                 u8"D:\\Work\\报告.txt\t压缩包：无\t未压缩：压缩程序出错\t退出码：77\r\n"},
        LineCase{"NothingWritten", kItem, 0u, nullptr, 0, W::NothingWritten, false, {},
                 u8"D:\\Work\\报告.txt\t压缩包：无\t未压缩：压缩程序没有写出压缩包\t退出码：0\r\n"},
        LineCase{"NotPublished", kItem, 1u, nullptr, 0, W::NotPublished, false, {},
                 u8"D:\\Work\\报告.txt\t压缩包：无\t未压缩：压缩包无法以它的名字保存\t退出码：1\r\n"},
        // An archive that does not read whole, after either code an ended archiver gives.
        LineCase{"IncompleteAfterZero", kItem, 0u, nullptr, 0, W::ArchiveIncomplete, false, {},
                 u8"D:\\Work\\报告.txt\t压缩包：无\t未压缩：压缩程序被意外结束，压缩包不完整，未保存\t退出码：0\r\n"},
        LineCase{"IncompleteAfterWarning", kItem, 1u, nullptr, 0, W::ArchiveIncomplete, true, {},
                 u8"D:\\Work\\报告.txt\t压缩包：无\t未压缩：压缩程序被意外结束，压缩包不完整，未保存\t退出码：1\r\n"},
        LineCase{"NotStarted", kItem, std::nullopt, nullptr, 0, W::Unstated, false, {},
                 u8"D:\\Work\\报告.txt\t压缩包：无\t未压缩：压缩程序未能运行\t退出码：无\r\n"},
        LineCase{"DriveRoot", L"Q:\\", std::nullopt, nullptr, 0, W::NotAnItem, false, {},
                 u8"Q:\\\t压缩包：无\t未压缩：空的名字，或整个驱动器、共享文件夹，不能压缩\t退出码：无\r\n"},
        LineCase{"EmptyArgument", L"", std::nullopt, nullptr, 0, W::NotAnItem, false, {},
                 u8"\t压缩包：无\t未压缩：空的名字，或整个驱动器、共享文件夹，不能压缩\t退出码：无\r\n"},
        // 한 (U+D55C): the log is UTF-8, so the name is shown as it is; the reason is the
        // step's own, not one guessed from the name.
        LineCase{"FolderNotWritable", L"D:\\\xD55C.txt", std::nullopt, nullptr, 0, W::FolderNotWritable, false, {},
                 u8"D:\\한.txt\t压缩包：无\t未压缩：压缩包所在的文件夹无法写入（要把压缩包放到别处，请设置 输出文件夹=文件夹）"
                 u8"\t退出码：无\r\n"},
        // A full disk is named as such, whichever of its two codes the archiver ended with;
        // the code itself is still shown.
        LineCase{"DiskFullAsReadError", kItem, 12u, nullptr, 0, W::DiskFull, false, {},
                 u8"D:\\Work\\报告.txt\t压缩包：无\t未压缩：磁盘空间不足\t退出码：12\r\n"},
        LineCase{"ReadError", kItem, 12u, nullptr, 0, W::Unstated, false, {},
                 u8"D:\\Work\\报告.txt\t压缩包：无\t未压缩：读取出错\t退出码：12\r\n"},
        LineCase{"ItemMissing", kItem, std::nullopt, nullptr, 0, W::ItemMissing, false, {},
                 u8"D:\\Work\\报告.txt\t压缩包：无\t未压缩：找不到这个文件或文件夹\t退出码：无\r\n"},
        // 6 is any file the archiver could not open: what the file was found to be after the
        // run names it, and nothing found names only that.
        LineCase{"FileNotOpenedUnknown", kItem, 6u, nullptr, 0, W::Unstated, false, {},
                 u8"D:\\Work\\报告.txt\t压缩包：无\t未压缩：有文件无法打开\t退出码：6\r\n"},
        LineCase{"FileHeldBySomeoneElse", kItem, 6u, nullptr, 0, W::FileHeld, false, {},
                 u8"D:\\Work\\报告.txt\t压缩包：无\t未压缩：有文件被其他程序占用\t退出码：6\r\n"},
        LineCase{"FileRemovedWhilePacking", kItem, 6u, nullptr, 0, W::FileRemoved, false, {},
                 u8"D:\\Work\\报告.txt\t压缩包：无\t未压缩：有文件在压缩时被删除\t退出码：6\r\n"},
        LineCase{"FileRefused", kItem, 6u, nullptr, 0, W::FileNotOpened, false, {},
                 u8"D:\\Work\\报告.txt\t压缩包：无\t未压缩：有文件无法打开\t退出码：6\r\n"},
        // The interpreter's 9009 for an archiver that is there but no program.
        LineCase{"ArchiverDamaged", kItem, 9009u, nullptr, 0, W::ArchiverNotRunnable, false, {},
                 u8"D:\\Work\\报告.txt\t压缩包：无\t未压缩：压缩程序无法运行：data\\Rar.exe 可能已损坏，删除它后再试"
                 u8"\t退出码：9009\r\n"},
        LineCase{"ArchiverMissingAtTheRun", kItem, 9009u, nullptr, 0, W::Unstated, false, {},
                 u8"D:\\Work\\报告.txt\t压缩包：无\t未压缩：找不到压缩程序 data\\Rar.exe\t退出码：9009\r\n"},
        // The one refusal of a password left: a character no file name can hold, in the name.
        LineCase{"PasswordNotInName", kItem, std::nullopt, nullptr, 0, W::PasswordNotInName, false, {},
                 u8"D:\\Work\\报告.txt\t压缩包：无\t未压缩：密码含有文件名不能使用的字符（\\ / : * ? \" < > | 或控制字符），"
                 u8"不能放进压缩包的名字（请改密码，或设置 文件名带密码=假）\t退出码：无\r\n"},
        LineCase{"SeveralItems", kItem, std::nullopt, nullptr, 0, W::SeveralItems, false, {},
                 u8"D:\\Work\\报告.txt\t压缩包：无\t未压缩：一次拖入了多个文件或文件夹（要逐个压缩，请设置 "
                 u8"多项分别压缩=真）\t退出码：无\r\n"},
        LineCase{"IgnoredSettings", kItem, 0u, L"D:\\Work\\\x62A5\x544A.rar", 0, W::Unstated, false,
                 {IgnoredSetting{WideText{L"分卷大小"}, WideText{L"abc"}, IgnoredBecause::NotASize},
                  IgnoredSetting{WideText{L"恢复记录"}, WideText{L"50"}, IgnoredBecause::NotAPercent},
                  IgnoredSetting{WideText{L"恢复卷"}, WideText{L"101"}, IgnoredBecause::NotAVolumeCount},
                  IgnoredSetting{WideText{L"恢复卷"}, WideText{L"3"}, IgnoredBecause::NoVolumes},
                  // A value in any script is shown as it was read.
                  IgnoredSetting{WideText{L"压缩方式"}, WideText{L"빠른 🎉"}, IgnoredBecause::NotAMethod},
                  IgnoredSetting{WideText{L"日志"}, WideText{L"开"}, IgnoredBecause::NotYesOrNo}},
                 u8"D:\\Work\\报告.txt\t压缩包：报告.rar\t完成\t退出码：0\t已忽略的设置：分卷大小=abc（应为带 k、m 或 g "
                 u8"的整数，例如 4g）；恢复记录=50（应为 1 到 10 的整数）；恢复卷=101（应为 1 到 100 的整数，或加 %，例如 10%）；"
                 u8"恢复卷=3（只在设置了 分卷大小 时有用）；压缩方式=빠른 🎉（应为 标准、最快、存储 或 最大）；"
                 u8"日志=开（“真”或“是”表示是，“假”或“否”表示否）\r\n"},
        // A password made for the archive is in its line, also where the name does not show
        // it: nowhere else would it be kept. One the settings give is not (the file has it),
        // nor a made one that locks no archive.
        LineCase{"MadePassword", kItem, 0u, L"D:\\Work\\\x62A5\x544A.rar", 0, W::Unstated, false, {},
                 u8"D:\\Work\\报告.txt\t压缩包：报告.rar\t完成\t退出码：0\t解压密码：7KmWx3pQ\r\n", L"7KmWx3pQ", true},
        LineCase{"MadePasswordBeforeIgnoredSettings", kItem, 1u, L"D:\\Work\\\x62A5\x544A.rar", 0, W::Unstated, false,
                 {IgnoredSetting{WideText{L"密码"}, WideText{L"随机50"}, IgnoredBecause::NotALength}},
                 u8"D:\\Work\\报告.txt\t压缩包：报告.rar\t完成，但有文件未能读取\t退出码：1\t解压密码：7KmWx3pQ"
                 u8"\t已忽略的设置：密码=随机50（长度应为 6 到 32，已用 8 位的随机密码）\r\n",
                 L"7KmWx3pQ", true},
        LineCase{"GivenPasswordNotWritten", kItem, 0u, L"D:\\Work\\\x62A5\x544A.rar", 0, W::Unstated, false, {},
                 u8"D:\\Work\\报告.txt\t压缩包：报告.rar\t完成\t退出码：0\r\n", L"38wf", false},
        LineCase{"MadePasswordWithoutArchive", kItem, 2u, nullptr, 0, W::Unstated, false, {},
                 u8"D:\\Work\\报告.txt\t压缩包：无\t未压缩：压缩程序遇到严重错误\t退出码：2\r\n", L"7KmWx3pQ", true},
        LineCase{"NameFormatUnknown", kItem, std::nullopt, nullptr, 0, W::NameFormatUnknown, false, {},
                 u8"D:\\Work\\报告.txt\t压缩包：无\t未压缩：名字格式里有不认识的 {…}（只能用 {名称}、{密码}、{日期}、"
                 u8"{时间}、{随机}）\t退出码：无\r\n"},
        LineCase{"PasswordNotKept", kItem, std::nullopt, nullptr, 0, W::PasswordNotKept, false, {},
                 u8"D:\\Work\\报告.txt\t压缩包：无\t未压缩：随机密码既不在压缩包的名字里，也不记进日志，压缩包会无人能打开"
                 u8"（请设置 日志=真 或 文件名带密码=真，或在 名字格式 里加上 {密码}）\t退出码：无\r\n"},
        // Sixty-four characters are shown, a tab would split the line into fields.
        LineCase{"LongValueCut", kItem, 0u, L"D:\\Work\\\x62A5\x544A.rar", 0, W::Unstated, false,
                 {IgnoredSetting{WideText{L"分卷大小"}, WideText{L"大\t" + std::wstring(70, L'x')}, IgnoredBecause::NotASize}},
                 u8"D:\\Work\\报告.txt\t压缩包：报告.rar\t完成\t退出码：0\t已忽略的设置：分卷大小=大 " +
                     std::u8string(62, u8'x') + u8"…（应为带 k、m 或 g 的整数，例如 4g）\r\n"},
        // An installed WinRAR's archiver is named after the exit code, whatever came of the
        // item, before a made password; data\Rar.exe never is (no archiver given: above).
        LineCase{"InstalledArchiver", kItem, 0u, L"D:\\Work\\\x62A5\x544A.rar", 0, W::Unstated, false, {},
                 u8"D:\\Work\\报告.txt\t压缩包：报告.rar\t完成\t退出码：0\t压缩程序：C:\\Program Files\\WinRAR\\Rar.exe"
                 u8"\t解压密码：7KmWx3pQ\r\n",
                 L"7KmWx3pQ", true, L"C:\\Program Files\\WinRAR\\Rar.exe"},
        LineCase{"InstalledArchiverFailed", kItem, 9009u, nullptr, 0, W::InstalledArchiverNotRunnable, false, {},
                 u8"D:\\Work\\报告.txt\t压缩包：无\t未压缩：压缩程序无法运行：安装的 WinRAR 的 Rar.exe 可能已损坏，"
                 u8"请重新安装 WinRAR，或把 Rar.exe 放进 data 文件夹\t退出码：9009\t压缩程序：D:\\工具\\WinRAR\\Rar.exe\r\n",
                 L"", false, L"D:\\工具\\WinRAR\\Rar.exe"},
        LineCase{"NoArchiverFound", kItem, std::nullopt, nullptr, 0, W::NoArchiverFound, false, {},
                 u8"D:\\Work\\报告.txt\t压缩包：无\t未压缩：找不到压缩程序：请安装 WinRAR，或把 Rar.exe 放进 data 文件夹"
                 u8"\t退出码：无\r\n"}),
    [](const auto& info) { return std::string(info.param.name); });

// A text of the user's own in a note: every control character a blank, so that the note stays
// one field of one line; the rest as it was written.
TEST(NoteText, TurnsControlCharactersIntoBlanks) {
    EXPECT_EQ(Utf8(NoteText(WideText{L"甲\t组\r\n[乙]\x01 丙"})), Utf8(u8"甲 组  [乙]  丙"));
    EXPECT_EQ(Utf8(NoteText(WideText{L"预设 = 100%"})), Utf8(u8"预设 = 100%"));
}

TEST(LogTime, IsTheLocalTimeInItsFixedForm) {
    SYSTEMTIME before{};
    GetLocalTime(&before);
    const std::string time = Utf8Of(LogTime().units);

    ASSERT_EQ(time.size(), 19u) << time;
    EXPECT_EQ(time.substr(0, 5), std::to_string(before.wYear) + "-");
    for (std::size_t at : {4u, 7u}) EXPECT_EQ(time[at], '-') << time;
    EXPECT_EQ(time[10], ' ') << time;
    for (std::size_t at : {13u, 16u}) EXPECT_EQ(time[at], ':') << time;
}

}  // namespace
