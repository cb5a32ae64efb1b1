// 名字格式 and 密码=随机 end to end: packer.exe with the bridge to the Linux archiver names
// its archives from the pattern (each placeholder, volumes and a second copy as always),
// refuses patterns that make no name beside the item and says why in the log, and locks each
// archive with a password made for it, which unrar opens it with.
#include <windows.h>

#include <gtest/gtest.h>

#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "job/item/RandomText.h"
#include "support/Files.h"
#include "support/Gbk.h"
#include "support/OpenedArchive.h"
#include "support/PackerFixture.h"
#include "support/Unrar.h"

namespace {

// The local date and time as {日期} and {时间} give them.
std::wstring DateNow() {
    SYSTEMTIME now{};
    GetLocalTime(&now);
    wchar_t text[16];
    swprintf(text, 16, L"%04u-%02u-%02u", now.wYear, now.wMonth, now.wDay);
    return text;
}
std::wstring TimeNow() {
    SYSTEMTIME now{};
    GetLocalTime(&now);
    wchar_t text[16];
    swprintf(text, 16, L"%02u%02u%02u", now.wHour, now.wMinute, now.wSecond);
    return text;
}

// A regular expression of n made characters.
std::wstring Made(std::size_t n) {
    return L"[" + std::wstring(kUnmistakableCharacters) + L"]{" + std::to_wstring(n) + L"}";
}

class NamesAndPasswords : public PackerFixture {
protected:
    void Prepare(const wchar_t* password, const wchar_t* nameShowsPassword, const std::wstring& moreSettings) {
        ASSERT_NO_FATAL_FAILURE(MakePacker());
        ASSERT_TRUE(WriteSettings(password, nameShowsPassword, moreSettings));
        ASSERT_TRUE(MakeFolder(current_));
    }
    std::vector<std::wstring> Names() const { return ListFolderNames(items_); }
    // The archives in the items folder, by name.
    std::vector<std::wstring> Archives() const {
        std::vector<std::wstring> archives;
        for (const std::wstring& name : Names())
            if (name.size() > 4 && name.compare(name.size() - 4, 4, L".rar") == 0) archives.push_back(name);
        return archives;
    }
    Opened OpenItem(const std::wstring& name, const std::wstring& password) const {
        return Open(items_ / name, password);
    }
};

// Each placeholder, in one pattern: the item's name, the date and time of the packing (taken
// once for the archive, between the moments before and after the run), six made characters
// and the password, which locks the archive as always.
TEST_F(NamesAndPasswords, PatternGivesEachPlaceholder) {
    ASSERT_NO_FATAL_FAILURE(
        Prepare(L"38wf", L"假", L"名字格式=【分享】{名称}_{日期}_{时间}_{随机}（密码：{密码}）\r\n日志=真"));
    const WideText file = Item(L"报告.docx");
    ASSERT_TRUE(WriteWholeFile(file, BytesOf("report")));
    const std::wstring dateBefore = DateNow(), timeBefore = TimeNow();

    ASSERT_EQ(packer_->Run({file}, current_), 0);

    const std::wstring dateAfter = DateNow(), timeAfter = TimeNow();
    const std::vector<std::wstring> archives = Archives();
    ASSERT_EQ(archives.size(), 1u) << Utf8Of(archives.empty() ? L"" : archives[0]);
    const std::wregex form(L"【分享】报告_(\\d{4}-\\d{2}-\\d{2})_(\\d{6})_(" + Made(6) + L")（密码：38wf）\\.rar");
    std::wsmatch parts;
    ASSERT_TRUE(std::regex_match(archives[0], parts, form)) << Utf8Of(archives[0]);
    EXPECT_TRUE(parts[1] == dateBefore || parts[1] == dateAfter) << Utf8Of(parts[1].str());
    // Within the day the time only grows; over midnight it starts again.
    if (dateBefore == dateAfter) {
        EXPECT_GE(parts[2].str(), timeBefore);
        EXPECT_LE(parts[2].str(), timeAfter);
    }
    const Opened opened = OpenItem(archives[0], L"38wf");
    EXPECT_EQ(opened.names, std::vector<std::wstring>{L"报告.docx"}) << opened.output;
    EXPECT_EQ(opened.testExitCode, 0) << opened.output;
    // The given password is not written: the name shows it.
    EXPECT_EQ(ReadLog(packer_->Log()).lines,
              std::vector<std::wstring>{file.units + L"\t压缩包：" + archives[0] +
                                       L"\t完成\t退出码：0"});
}

// {随机} is new for each archive, and a folder is named by its name as always.
TEST_F(NamesAndPasswords, RandomPartIsNewForEachArchive) {
    ASSERT_NO_FATAL_FAILURE(Prepare(L"38wf", L"真", L"名字格式={名称}-{随机}\r\n多项分别压缩=真"));
    const WideText folder = Item(L"项目 v1.2");
    ASSERT_TRUE(MakeFolder(folder));
    ASSERT_TRUE(WriteWholeFile(Item(L"项目 v1.2\\说明.txt"), BytesOf("readme")));

    ASSERT_EQ(packer_->Run({folder, folder}, current_), 0);

    const std::vector<std::wstring> archives = Archives();
    ASSERT_EQ(archives.size(), 2u);
    const std::wregex form(L"项目 v1\\.2-" + Made(6) + L"\\.rar");
    for (const std::wstring& archive : archives) {
        EXPECT_TRUE(std::regex_match(archive, form)) << Utf8Of(archive);
        const Opened opened = OpenItem(archive, L"38wf");
        EXPECT_EQ(opened.names, Sorted({L"项目 v1.2", L"项目 v1.2/说明.txt"})) << opened.output;
    }
    EXPECT_NE(archives[0], archives[1]);
}

// A pattern's name takes volumes and a second copy's number as the default name does.
TEST_F(NamesAndPasswords, PatternNameTakesVolumesAndTheNextNumber) {
    ASSERT_NO_FATAL_FAILURE(Prepare(L"38wf", L"真", L"名字格式=共享-{名称}\r\n分卷大小=64k"));
    const WideText file = Item(L"数据.bin");
    ASSERT_TRUE(WriteWholeFile(file, Incompressible(100 * 1024)));

    ASSERT_EQ(packer_->Run({file}, current_), 0);
    ASSERT_EQ(packer_->Run({file}, current_), 0);

    EXPECT_EQ(Names(), Sorted(std::vector<std::wstring>{L"数据.bin", L"共享-数据.part1.rar", L"共享-数据.part2.rar", L"共享-数据(2).part1.rar",
                               L"共享-数据(2).part2.rar"}));
    for (const wchar_t* first : {L"共享-数据.part1.rar", L"共享-数据(2).part1.rar"}) {
        const Opened opened = OpenItem(first, L"38wf");
        EXPECT_EQ(opened.names, std::vector<std::wstring>{L"数据.bin"}) << opened.output;
        EXPECT_EQ(opened.testExitCode, 0) << opened.output;
    }
}

struct RefusedCase {
    const char* name;
    const wchar_t* pattern;
    const wchar_t* password;
    const wchar_t* why;  // the log's words after 未压缩：
};
void PrintTo(const RefusedCase& c, std::ostream* out) { *out << c.name; }

class RefusedPattern : public NamesAndPasswords, public ::testing::WithParamInterface<RefusedCase> {};

// A pattern that makes no name beside the item makes no archive, anywhere: the folders
// around stay as they were, the run's exit code says an item got none, and the log why.
TEST_P(RefusedPattern, MakesNoArchiveAndSaysWhy) {
    const RefusedCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(Prepare(c.password, L"假", L"名字格式=" + std::wstring(c.pattern) + L"\r\n日志=真"));
    const WideText file = Item(L"报告.txt");
    ASSERT_TRUE(WriteWholeFile(file, BytesOf("report")));
    const std::wstring around = ListFolder(temp_.Path());

    EXPECT_EQ(packer_->Run({file}, current_), 2);

    EXPECT_EQ(Names(), std::vector<std::wstring>{L"报告.txt"});
    EXPECT_EQ(ListFolder(temp_.Path()), around);
    EXPECT_EQ(ListFolder(current_), L"");
    EXPECT_EQ(ReadLog(packer_->Log()).lines,
              std::vector<std::wstring>{file.units + L"\t压缩包：无\t未压缩：" + c.why +
                                       L"\t退出码：无"});
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedPattern,
    ::testing::Values(
        RefusedCase{"UnknownPlaceholder", L"{名称}_{作者}", L"38wf",
                    L"名字格式里有不认识的 {…}（只能用 {名称}、{密码}、{日期}、{时间}、{随机}）"},
        RefusedCase{"AboveTheItem", L"..\\{名称}", L"38wf",
                    L"按名字格式得出的名字含有 \\ 或 /，或只有点，会把压缩包放到别的文件夹"},
        RefusedCase{"IntoASubfolder", L"压缩包/{名称}", L"38wf",
                    L"按名字格式得出的名字含有 \\ 或 /，或只有点，会把压缩包放到别的文件夹"},
        RefusedCase{"Stream", L"{名称}:{日期}", L"38wf",
                    L"按名字格式得出的名字含有文件名不能使用的字符（: * ? \" < > | 或控制字符）"},
        RefusedCase{"TrailingDot", L"{名称}.", L"38wf", L"按名字格式得出的名字以点或空格结尾"},
        RefusedCase{"Device", L"nul", L"38wf", L"按名字格式得出的名字是系统保留的设备名（如 CON、NUL、COM1）"},
        RefusedCase{"Empty", L"{密码}", L"", L"按名字格式得出的名字是空的"},
        RefusedCase{"PasswordWithSlash", L"{名称}（{密码}）", L"a/b",
                    L"密码含有文件名不能使用的字符（\\ / : * ? \" < > | 或控制字符），不能放进压缩包的名字"
                    L"（请改密码，或从 名字格式 里去掉 {密码}）"}),
    [](const auto& info) { return std::string(info.param.name); });

// 密码=随机 with the password in the name: two archives of one run, each locked with a
// password of its own, eight made characters, which opens it and not the other.
TEST_F(NamesAndPasswords, EachArchiveGetsAPasswordOfItsOwn) {
    ASSERT_NO_FATAL_FAILURE(Prepare(L"随机", L"真", L"多项分别压缩=真\r\n日志=真"));
    const WideText first = Item(L"报告.txt");
    const WideText second = Item(L"预算.xlsx");
    ASSERT_TRUE(WriteWholeFile(first, BytesOf("report")));
    ASSERT_TRUE(WriteWholeFile(second, BytesOf("budget")));

    ASSERT_EQ(packer_->Run({first, second}, current_), 0);

    const std::vector<std::wstring> archives = Archives();
    ASSERT_EQ(archives.size(), 2u);
    std::vector<std::wstring> passwords;
    const std::wregex form(L"(报告|预算)（密码：(" + Made(8) + L")）\\.rar");
    for (const std::wstring& archive : archives) {
        std::wsmatch parts;
        ASSERT_TRUE(std::regex_match(archive, parts, form)) << Utf8Of(archive);
        passwords.push_back(parts[2].str());
    }
    ASSERT_NE(passwords[0], passwords[1]);
    for (std::size_t i = 0; i < 2; ++i) {
        const Opened opened = OpenItem(archives[i], passwords[i]);
        EXPECT_EQ(opened.testExitCode, 0) << opened.output;
        EXPECT_EQ(opened.details, L"Details: RAR 5, solid, encrypted headers") << opened.output;
        const Opened other = OpenItem(archives[i], passwords[1 - i]);
        EXPECT_NE(other.testExitCode, 0) << other.output;
        EXPECT_TRUE(other.names.empty()) << other.output;
    }
    // The log shows each made password, in the name or not; 报告 sorts before 预算.
    EXPECT_EQ(ReadLog(packer_->Log()).lines,
              (std::vector<std::wstring>{
                  first.units + L"\t压缩包：" + archives[0] + L"\t完成\t退出码：0\t解压密码：" +
                      passwords[0],
                  second.units + L"\t压缩包：" + archives[1] + L"\t完成\t退出码：0\t解压密码：" +
                      passwords[1]}));
}

struct MadeCase {
    const char* name;
    const wchar_t* password;  // 密码's value
    std::size_t length;       // of the password made
    const wchar_t* ignored;   // the log line's end
};
void PrintTo(const MadeCase& c, std::ostream* out) { *out << c.name; }

class MadePassword : public NamesAndPasswords, public ::testing::WithParamInterface<MadeCase> {};

// A made password the name does not show is in the log, the one place that keeps it, and
// opens the archive; a length out of range is named there, and the password has eight.
TEST_P(MadePassword, TheNameHidesIsInTheLog) {
    const MadeCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(Prepare(c.password, L"假", L"日志=真"));
    const WideText file = Item(L"报告.txt");
    ASSERT_TRUE(WriteWholeFile(file, BytesOf("report")));

    ASSERT_EQ(packer_->Run({file}, current_), 0);

    ASSERT_EQ(Names(), Sorted(std::vector<std::wstring>{L"报告.txt", L"报告.rar"}));
    const std::vector<std::wstring> lines = ReadLog(packer_->Log()).lines;
    ASSERT_EQ(lines.size(), 1u);
    const std::wstring before = file.units + L"\t压缩包：报告.rar\t完成\t退出码：0\t解压密码：";
    ASSERT_EQ(lines[0].substr(0, before.size()), before) << lines[0];
    const std::wstring password = lines[0].substr(before.size(), c.length);
    EXPECT_EQ(lines[0].substr(before.size() + c.length), c.ignored) << lines[0];
    EXPECT_TRUE(std::regex_match(password, std::wregex(Made(c.length))))
        << password;
    const Opened opened = OpenItem(L"报告.rar", password);
    EXPECT_EQ(opened.names, std::vector<std::wstring>{L"报告.txt"}) << opened.output;
    EXPECT_EQ(opened.testExitCode, 0) << opened.output;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MadePassword,
    ::testing::Values(MadeCase{"Twelve", L"随机12", 12, L""},
                      MadeCase{"LengthOutOfRange", L"随机50", 8,
                               L"\t已忽略的设置：密码=随机50（长度应为 6 到 32，已用 8 位的随机密码）"}),
    [](const auto& info) { return std::string(info.param.name); });

// Where neither the name nor the log would keep a made password, the archive could never be
// opened: there is none, and the folder stays as it was.
TEST_F(NamesAndPasswords, MadePasswordKeptNowhereMakesNoArchive) {
    ASSERT_NO_FATAL_FAILURE(Prepare(L"随机", L"假", L"复制分享文字=假"));
    const WideText file = Item(L"报告.txt");
    ASSERT_TRUE(WriteWholeFile(file, BytesOf("report")));

    EXPECT_EQ(packer_->Run({file}, current_), 2);

    EXPECT_EQ(Names(), std::vector<std::wstring>{L"报告.txt"});
}

}  // namespace
