// The words for the settings file's lines that do nothing and for the values it ignores, as
// the log and the notice say them.
#include <gtest/gtest.h>

#include <string>

#include "job/report/SettingsRemarkWords.h"
#include "support/Gbk.h"

namespace {

// The remark's braces hold the section, the line as written and the reason, in that order; words
// is the whole sentence expected for them, prefix included.
struct RemarkCase {
    const char* name;
    SettingsRemark remark;
    const wchar_t* words;
};
// GoogleTest finds this by the argument's type and prints the case's name on a failure instead of
// the struct's raw bytes.
void PrintTo(const RemarkCase& c, std::ostream* out) { *out << c.name; }

class RemarkWords : public ::testing::TestWithParam<RemarkCase> {};

TEST_P(RemarkWords, NameTheLineAndWhy) {
    const RemarkCase& c = GetParam();
    // The result is UTF-8 in a u8string, so it is copied byte for byte into a std::string to
    // compare with the expected text.
    const std::u8string words = SettingsRemarkWords(c.remark, Language::Simplified);
    EXPECT_EQ(std::string(words.begin(), words.end()), Utf8Of(c.words));
}

// The section stands in brackets before the line, except where it is empty (OutsideSection) or the
// line is itself the section's header (RepeatedSection). In the last case the tab becomes a space
// and the 44 characters are cut to the first 40, that is "a b=" and 36 of the 40 digits, with …
// behind them.
INSTANTIATE_TEST_SUITE_P(
    Cases, RemarkWords,
    ::testing::Values(
        RemarkCase{"NotAKey", {WideText{L"初始化"}, WideText{L"颜色=红"}, RemarkBecause::NotAKey},
                   L"设置：[初始化] 颜色=红：不是本程序的设置项，没有作用"},
        RemarkCase{"NoEqualsSign", {WideText{L"初始化"}, WideText{L"密码"}, RemarkBecause::NoEqualsSign},
                   L"设置：[初始化] 密码：没有等号（=），没有作用"},
        RemarkCase{"RepeatedKey", {WideText{L"群文件"}, WideText{L"密碼=x"}, RemarkBecause::RepeatedKey},
                   L"设置：[群文件] 密碼=x：这一节前面已经写过这一项，只用第一行"},
        RemarkCase{"RepeatedSection", {WideText{L"初始化"}, WideText{L"[初始化]"}, RemarkBecause::RepeatedSection},
                   L"设置：[初始化]：前面已有同名的节，只用第一节"},
        RemarkCase{"OutsideSection", {WideText(), WideText{L"密码=abc"}, RemarkBecause::OutsideSection},
                   L"设置：密码=abc：写在第一节（如 [初始化]）之前，没有作用"},
        RemarkCase{"NotInPreset", {WideText{L"仅存储"}, WideText{L"右键菜单=真"}, RemarkBecause::NotInPreset},
                   L"设置：[仅存储] 右键菜单=真：右键菜单只从 [初始化] 读取，写在预设里没有作用"},
        // A control character would break the log's line; a long line is shown by its start.
        RemarkCase{"ControlCharacterAndLongLine",
                   {WideText{L"初始化"}, WideText{L"a\tb=0123456789012345678901234567890123456789"}, RemarkBecause::NotAKey},
                   L"设置：[初始化] a b=012345678901234567890123456789012345…：不是本程序的设置项，没有作用"}),
    [](const auto& info) { return std::string(info.param.name); });

// An ignored setting carries no section, so the note has only key and value, with the reason in
// brackets.
TEST(IgnoredSettingNote, NamesTheValueAndWhy) {
    const std::u8string note =
        IgnoredSettingNote({WideText{L"分卷大小"}, WideText{L"abc"}, IgnoredBecause::NotASize}, Language::Simplified);
    EXPECT_EQ(std::string(note.begin(), note.end()), Utf8Of(L"设置：已忽略 分卷大小=abc（应为带 k、m 或 g 的整数，例如 4g）"));
}

}  // namespace
