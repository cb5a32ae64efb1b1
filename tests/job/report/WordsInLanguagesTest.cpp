// What a run says, in each of its three languages: the log's line, the notice, the tooltip
// and the share text put the same facts in that language's words, and the names of archives,
// items and settings' keys stay as they are.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "job/report/LogLine.h"
#include "job/report/ProgressTexts.h"
#include "job/report/ShareText.h"
#include "support/Gbk.h"

namespace {

// The argument is wide text, not UTF-8 bytes; the tests turn expected words into UTF-8 with Utf8Of
// where the result is bytes.
WideText W(const wchar_t* utf8) { return WideText{utf8}; }

// An outcome with an archive. By default it has no volumes and an empty password; passwordMade is
// not set here, so a test that needs it sets it afterwards.
PackOutcome Packed(const wchar_t* archive, std::uint32_t exitCode, unsigned volumes = 0,
                   const wchar_t* password = L"") {
    PackOutcome outcome;
    outcome.exitCode = exitCode;
    outcome.archive = W(archive);
    outcome.volumes = volumes;
    outcome.password = W(password);
    return outcome;
}

// Sets the reason alone. Archive and exit code keep PackOutcome's defaults, which the log is
// expected to report as "none" in the run's language.
PackOutcome NotPacked(NoArchiveBecause why) {
    PackOutcome outcome;
    outcome.why = why;
    return outcome;
}

// Each language's words for the same facts.
struct LanguageCase {
    // Becomes the last part of the test's name, so it may hold only ASCII letters, digits and
    // underscores.
    const char* name;
    Language language;
    // This text and the ones below have the same type and are filled by position: two swapped in a
    // case still compile and show only as a failing comparison.
    const wchar_t* packedLine;     // the log's line after the time, for three volumes and ignored settings
    const wchar_t* notPackedLine;  // for a drive, which is no item
    const wchar_t* severalTitle;   // two of three packed
    // One line per item in the order given, parted by \n: the archive's name for a packed item,
    // the item and the reason for the other.
    const wchar_t* severalText;
    const wchar_t* unreadTitle;    // one packed with files it could not read
    const wchar_t* tip;            // the second of five at 42%, three runs waiting
    const wchar_t* shareText;
    const wchar_t* notShared;      // a busy clipboard
};
void PrintTo(const LanguageCase& c, std::ostream* out) { *out << c.name; }

class WordsInLanguages : public ::testing::TestWithParam<LanguageCase> {};

// Two entries cover both forms of the line: one with each optional part (volumes, password,
// ignored settings) and one with no archive, where those parts are absent.
TEST_P(WordsInLanguages, TheLogLineSaysTheSameInTheRunsLanguage) {
    const LanguageCase& c = GetParam();
    LogEntry packed{WideText{L"2025-01-31 14:03:22"}, W(L"D:\\工作\\报告"),
                    Packed(L"D:\\工作\\报告.part1.rar", 0, 3, L"Ab3dEf7h"), false,
                    {{W(L"压缩后测试"), W(L"好"), IgnoredBecause::NotYesOrNo},
                     {W(L"分卷大小"), W(L"大"), IgnoredBecause::NotASize}}};
    // The entry is not const because of this step: Packed fills in the password but leaves this
    // flag at its default.
    packed.outcome.passwordMade = true;
    const LogEntry notPacked{WideText{L"2025-01-31 14:03:22"}, W(L"E:\\"), NotPacked(NoArchiveBecause::NotAnItem), false, {}};

    const Bytes packedLine = LogLine(packed, c.language);
    const Bytes notPackedLine = LogLine(notPacked, c.language);

    // The time and the tab behind it are the same in each language, so they are put in front here
    // and the table holds only what follows. The compared line includes its closing \r\n.
    EXPECT_EQ(std::string(packedLine.data.begin(), packedLine.data.end()), "2025-01-31 14:03:22\t" + Utf8Of(c.packedLine));
    EXPECT_EQ(std::string(notPackedLine.data.begin(), notPackedLine.data.end()),
              "2025-01-31 14:03:22\t" + Utf8Of(c.notPackedLine));
}

// The first notice has three items, two packed and one not, which gives the title its counts of 2
// and 1. The item without an archive sits in the middle, so the text also shows that the order of
// the items is kept.
TEST_P(WordsInLanguages, TheNoticeAndTheTooltipSayTheSameInTheRunsLanguage) {
    const LanguageCase& c = GetParam();
    const FinishedNotice several = NoticeFor(
        {
            {W(L"报告"), Packed(L"D:\\工作\\报告.rar", 0), false},
            {W(L"E:\\"), NotPacked(NoArchiveBecause::NotAnItem), false},
            {W(L"照片"), Packed(L"D:\\工作\\照片.rar", 0), false},
        },
        c.language);
    EXPECT_EQ(several.title.units, std::wstring(c.severalTitle));
    EXPECT_EQ(several.text.units, std::wstring(c.severalText));
    // Exit code 1 with an archive still counts as packed, but the title says that some files could
    // not be read.
    const FinishedNotice unread = NoticeFor({{W(L"报告"), Packed(L"D:\\工作\\报告.rar", 1), false}}, c.language);
    EXPECT_EQ(unread.title.units, std::wstring(c.unreadTitle));
    // The text is just the archive's name, the same in each language, so the table has no field
    // for it.
    EXPECT_EQ(unread.text.units, std::wstring(L"报告.rar"));
    // The numbers are, in order, the item's place (2), the number of items (5), the percentage
    // (42) and what still waits (3), as in "2/5 报告 42% (3 more waiting)".
    EXPECT_EQ(ProgressTip(c.language, 2, 5, W(L"报告"), 42, 3).units, std::wstring(c.tip));
}

// The second outcome has no archive and must leave no trace: the expected text ends right after
// the first one's password, with no blank line or line break behind it.
TEST_P(WordsInLanguages, TheShareTextSaysTheSameInTheRunsLanguage) {
    const LanguageCase& c = GetParam();
    const std::vector<PackOutcome> outcomes{Packed(L"D:\\工作\\报告（密码：Ab3dEf7h）.part1.rar", 0, 3, L"Ab3dEf7h"),
                                            NotPacked(NoArchiveBecause::NotAnItem)};
    EXPECT_EQ(ShareText(outcomes, c.language).units, std::wstring(c.shareText));
    const std::u8string busy = NotSharedMeaning(ClipboardPut::Busy, c.language);
    EXPECT_EQ(std::string(busy.begin(), busy.end()), Utf8Of(c.notShared));
    // A successful copy has nothing to report, so the words are empty in each language.
    EXPECT_TRUE(NotSharedMeaning(ClipboardPut::Put, c.language).empty());
}

// Keys such as 压缩后测试 and 复制分享文字, and the 密码 inside the archive's name, stay in simplified
// characters in all three cases, as do the values 真, 是, 假 and 否 that the hints quote. Only the
// words around them change, and with them the punctuation: two ignored settings are parted by ； in
// Chinese and by "; " in English.
INSTANTIATE_TEST_SUITE_P(
    Languages, WordsInLanguages,
    ::testing::Values(
        LanguageCase{"Simplified", Language::Simplified,
                     L"D:\\工作\\报告\t压缩包：报告.part1.rar（共 3 卷）\t完成\t退出码：0\t解压密码：Ab3dEf7h"
                     L"\t已忽略的设置：压缩后测试=好（“真”或“是”表示是，“假”或“否”表示否）；分卷大小=大（应为带 k、m 或 g 的整数，例如 4g）\r\n",
                     L"E:\\\t压缩包：无\t未压缩：空的名字，或整个驱动器、共享文件夹，不能压缩\t退出码：无\r\n",
                     L"已完成 2 项，未压缩 1 项",
                     L"报告.rar\nE:\\：空的名字，或整个驱动器、共享文件夹，不能压缩\n照片.rar",
                     L"已完成，但有文件未能读取", L"2/5 报告 42%（还有 3 项）",
                     L"报告（密码：Ab3dEf7h）.part1.rar（共 3 卷）\r\n解压密码：Ab3dEf7h",
                     L"复制分享文字：剪贴板被其他程序占用，未能复制"},
        LanguageCase{"Traditional", Language::Traditional,
                     L"D:\\工作\\报告\t壓縮檔：报告.part1.rar（共 3 卷）\t完成\t結束代碼：0\t解壓密碼：Ab3dEf7h"
                     L"\t已忽略的設定：压缩后测试=好（「真」或「是」表示是，「假」或「否」表示否）；分卷大小=大（應為帶 k、m 或 g 的整數，例如 4g）\r\n",
                     L"E:\\\t壓縮檔：無\t未壓縮：空的名稱，或整個磁碟機、共用資料夾，不能壓縮\t結束代碼：無\r\n",
                     L"已完成 2 項，未壓縮 1 項",
                     L"报告.rar\nE:\\：空的名稱，或整個磁碟機、共用資料夾，不能壓縮\n照片.rar",
                     L"已完成，但有檔案未能讀取", L"2/5 报告 42%（還有 3 項）",
                     L"报告（密码：Ab3dEf7h）.part1.rar（共 3 卷）\r\n解壓密碼：Ab3dEf7h",
                     L"复制分享文字：剪貼簿被其他程式佔用，未能複製"},
        LanguageCase{"English", Language::English,
                     L"D:\\工作\\报告\tArchive: 报告.part1.rar (3 volumes)\tDone\tExit code: 0\tPassword: Ab3dEf7h"
                     L"\tIgnored settings: 压缩后测试=好 (真 or 是 means yes, 假 or 否 means no); 分卷大小=大 (should be a whole number with k,"
                     L" m or g, such as 4g)\r\n",
                     L"E:\\\tArchive: none\tNot packed: An empty name, a whole drive or a shared folder cannot be "
                     L"packed\tExit code: none\r\n",
                     L"Packed: 2; Not packed: 1",
                     L"报告.rar\nE:\\: An empty name, a whole drive or a shared folder cannot be packed\n照片.rar",
                     L"Packed, but some files could not be read", L"2/5 报告 42% (3 more waiting)",
                     L"报告（密码：Ab3dEf7h）.part1.rar (3 volumes)\r\nPassword: Ab3dEf7h",
                     L"复制分享文字: the clipboard is in use by another program; nothing was copied"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
