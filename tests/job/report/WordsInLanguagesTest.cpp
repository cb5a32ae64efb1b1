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

WideText W(const char8_t* utf8) { return WideText{Wide(utf8)}; }

PackOutcome Packed(const char8_t* archive, std::uint32_t exitCode, unsigned volumes = 0,
                   const char8_t* password = u8"") {
    PackOutcome outcome;
    outcome.exitCode = exitCode;
    outcome.archive = W(archive);
    outcome.volumes = volumes;
    outcome.password = W(password);
    return outcome;
}

PackOutcome NotPacked(NoArchiveBecause why) {
    PackOutcome outcome;
    outcome.why = why;
    return outcome;
}

// Each language's words for the same facts.
struct LanguageCase {
    const char* name;
    Language language;
    const char8_t* packedLine;     // the log's line after the time, for three volumes and ignored settings
    const char8_t* notPackedLine;  // for a drive, which is no item
    const char8_t* severalTitle;   // two of three packed
    const char8_t* severalText;
    const char8_t* unreadTitle;    // one packed with files it could not read
    const char8_t* tip;            // the second of five at 42%, three runs waiting
    const char8_t* shareText;
    const char8_t* notShared;      // a busy clipboard
};
void PrintTo(const LanguageCase& c, std::ostream* out) { *out << c.name; }

class WordsInLanguages : public ::testing::TestWithParam<LanguageCase> {};

TEST_P(WordsInLanguages, TheLogLineSaysTheSameInTheRunsLanguage) {
    const LanguageCase& c = GetParam();
    LogEntry packed{WideText{L"2025-01-31 14:03:22"}, W(u8"D:\\工作\\报告"),
                    Packed(u8"D:\\工作\\报告.part1.rar", 0, 3, u8"Ab3dEf7h"), false,
                    {{W(u8"压缩后测试"), W(u8"好"), IgnoredBecause::NotYesOrNo},
                     {W(u8"分卷大小"), W(u8"大"), IgnoredBecause::NotASize}}};
    packed.outcome.passwordMade = true;
    const LogEntry notPacked{WideText{L"2025-01-31 14:03:22"}, W(u8"E:\\"), NotPacked(NoArchiveBecause::NotAnItem), false, {}};

    const Bytes packedLine = LogLine(packed, c.language);
    const Bytes notPackedLine = LogLine(notPacked, c.language);

    EXPECT_EQ(std::string(packedLine.data.begin(), packedLine.data.end()), "2025-01-31 14:03:22\t" + Utf8(c.packedLine));
    EXPECT_EQ(std::string(notPackedLine.data.begin(), notPackedLine.data.end()),
              "2025-01-31 14:03:22\t" + Utf8(c.notPackedLine));
}

TEST_P(WordsInLanguages, TheNoticeAndTheTooltipSayTheSameInTheRunsLanguage) {
    const LanguageCase& c = GetParam();
    const FinishedNotice several = NoticeFor(
        {
            {W(u8"报告"), Packed(u8"D:\\工作\\报告.rar", 0), false},
            {W(u8"E:\\"), NotPacked(NoArchiveBecause::NotAnItem), false},
            {W(u8"照片"), Packed(u8"D:\\工作\\照片.rar", 0), false},
        },
        c.language);
    EXPECT_EQ(Utf8Of(several.title.units), Utf8(c.severalTitle));
    EXPECT_EQ(Utf8Of(several.text.units), Utf8(c.severalText));
    const FinishedNotice unread = NoticeFor({{W(u8"报告"), Packed(u8"D:\\工作\\报告.rar", 1), false}}, c.language);
    EXPECT_EQ(Utf8Of(unread.title.units), Utf8(c.unreadTitle));
    EXPECT_EQ(Utf8Of(unread.text.units), Utf8(u8"报告.rar"));
    EXPECT_EQ(Utf8Of(ProgressTip(c.language, 2, 5, W(u8"报告"), 42, 3).units), Utf8(c.tip));
}

TEST_P(WordsInLanguages, TheShareTextSaysTheSameInTheRunsLanguage) {
    const LanguageCase& c = GetParam();
    const std::vector<PackOutcome> outcomes{Packed(u8"D:\\工作\\报告（密码：Ab3dEf7h）.part1.rar", 0, 3, u8"Ab3dEf7h"),
                                            NotPacked(NoArchiveBecause::NotAnItem)};
    EXPECT_EQ(Utf8Of(ShareText(outcomes, c.language).units), Utf8(c.shareText));
    const std::u8string busy = NotSharedMeaning(ClipboardPut::Busy, c.language);
    EXPECT_EQ(std::string(busy.begin(), busy.end()), Utf8(c.notShared));
    EXPECT_TRUE(NotSharedMeaning(ClipboardPut::Put, c.language).empty());
}

INSTANTIATE_TEST_SUITE_P(
    Languages, WordsInLanguages,
    ::testing::Values(
        LanguageCase{"Simplified", Language::Simplified,
                     u8"D:\\工作\\报告\t压缩包：报告.part1.rar（共 3 卷）\t完成\t退出码：0\t解压密码：Ab3dEf7h"
                     u8"\t已忽略的设置：压缩后测试=好（“真”或“是”表示是，“假”或“否”表示否）；分卷大小=大（应为带 k、m 或 g 的整数，例如 4g）\r\n",
                     u8"E:\\\t压缩包：无\t未压缩：空的名字，或整个驱动器、共享文件夹，不能压缩\t退出码：无\r\n",
                     u8"已完成 2 项，未压缩 1 项",
                     u8"报告.rar\nE:\\：空的名字，或整个驱动器、共享文件夹，不能压缩\n照片.rar",
                     u8"已完成，但有文件未能读取", u8"2/5 报告 42%（还有 3 项）",
                     u8"报告（密码：Ab3dEf7h）.part1.rar（共 3 卷）\r\n解压密码：Ab3dEf7h",
                     u8"复制分享文字：剪贴板被其他程序占用，未能复制"},
        LanguageCase{"Traditional", Language::Traditional,
                     u8"D:\\工作\\报告\t壓縮檔：报告.part1.rar（共 3 卷）\t完成\t結束代碼：0\t解壓密碼：Ab3dEf7h"
                     u8"\t已忽略的設定：压缩后测试=好（「真」或「是」表示是，「假」或「否」表示否）；分卷大小=大（應為帶 k、m 或 g 的整數，例如 4g）\r\n",
                     u8"E:\\\t壓縮檔：無\t未壓縮：空的名稱，或整個磁碟機、共用資料夾，不能壓縮\t結束代碼：無\r\n",
                     u8"已完成 2 項，未壓縮 1 項",
                     u8"报告.rar\nE:\\：空的名稱，或整個磁碟機、共用資料夾，不能壓縮\n照片.rar",
                     u8"已完成，但有檔案未能讀取", u8"2/5 报告 42%（還有 3 項）",
                     u8"报告（密码：Ab3dEf7h）.part1.rar（共 3 卷）\r\n解壓密碼：Ab3dEf7h",
                     u8"复制分享文字：剪貼簿被其他程式佔用，未能複製"},
        LanguageCase{"English", Language::English,
                     u8"D:\\工作\\报告\tArchive: 报告.part1.rar (3 volumes)\tDone\tExit code: 0\tPassword: Ab3dEf7h"
                     u8"\tIgnored settings: 压缩后测试=好 (真 or 是 means yes, 假 or 否 means no); 分卷大小=大 (should be a whole number with k,"
                     u8" m or g, such as 4g)\r\n",
                     u8"E:\\\tArchive: none\tNot packed: An empty name, a whole drive or a shared folder cannot be "
                     u8"packed\tExit code: none\r\n",
                     u8"Packed: 2; Not packed: 1",
                     u8"报告.rar\nE:\\: An empty name, a whole drive or a shared folder cannot be packed\n照片.rar",
                     u8"Packed, but some files could not be read", u8"2/5 报告 42% (3 more waiting)",
                     u8"报告（密码：Ab3dEf7h）.part1.rar (3 volumes)\r\nPassword: Ab3dEf7h",
                     u8"复制分享文字: the clipboard is in use by another program; nothing was copied"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
