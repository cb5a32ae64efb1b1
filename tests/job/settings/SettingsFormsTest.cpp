// The settings file as a user writes it with a Chinese input method or in Traditional
// characters: what each form gives, whether the file says what the archives are locked with,
// and every line that does nothing, named with why; and a file saved as "ANSI" on a system of
// another code page, read in that code page.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "job/settings/SettingsFile.h"
#include "job/settings/SettingsText.h"
#include "support/Gbk.h"
#include "text/CodePage.h"

namespace {

// "<why>:<line>" of each remark, in order.
std::string Shown(const std::vector<SettingsRemark>& remarks) {
    static const char* const kWhy[] = {"NotAKey", "NoEquals", "RepeatedKey", "RepeatedSection", "Outside", "NotInPreset"};
    std::string shown;
    for (const SettingsRemark& remark : remarks)
        shown += std::string("[") + kWhy[static_cast<int>(remark.why)] + ":" + Utf8Of(remark.line.units) + "]";
    return shown;
}

struct FormCase {
    const char* name;
    const wchar_t* file;
    bool passwordGiven;
    const wchar_t* password;
    bool nameShowsPassword = false;
    bool log = false;
    const char* volumeSize = "";
    const wchar_t* outputFolder = L"";
    std::string remarks = "";
};
void PrintTo(const FormCase& c, std::ostream* out) { *out << c.name; }

class SettingsForms : public ::testing::TestWithParam<FormCase> {};

TEST_P(SettingsForms, MeanWhatTheUserMeant) {
    const FormCase& c = GetParam();

    const SettingsFile file = CheckSettingsFile(WideText{c.file});

    const Settings& s = file.defaults;
    EXPECT_EQ(s.passwordGiven, c.passwordGiven);
    EXPECT_EQ(s.password.units, std::wstring(c.password));
    EXPECT_EQ(s.nameShowsPassword, c.nameShowsPassword);
    EXPECT_EQ(s.log, c.log);
    EXPECT_EQ(Utf8Of(s.volumeSize.units), c.volumeSize);
    EXPECT_EQ(s.outputFolder.units, std::wstring(c.outputFolder));
    EXPECT_EQ(Shown(file.remarks), c.remarks);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SettingsForms,
    ::testing::Values(
        FormCase{"Plain", L"[初始化]\r\n密码=abc\r\n文件名带密码=真", true, L"abc", true},
        // Full-width brackets, equals signs and blanks, as an input method types them.
        FormCase{"FullWidthBrackets", L"【初始化】\r\n密码=abc", true, L"abc"},
        FormCase{"FullWidthSquareBrackets", L"［初始化］\r\n密码=abc", true, L"abc"},
        FormCase{"FullWidthEquals", L"[初始化]\r\n密码＝abc\r\n文件名带密码＝真", true, L"abc", true},
        FormCase{"IdeographicBlanks", L"　[初始化]　\r\n　密码　=　abc　\r\n\u3000日志 ＝\u3000真", true, L"abc", false, true},
        FormCase{"FullWidthNumber", L"[初始化]\r\n密码=abc\r\n分卷大小＝４ｇ", true, L"abc", false, false, "4g"},
        // A full-width equals sign inside a value after the first sign is the value's.
        FormCase{"EqualsSignsInTheValue", L"[初始化]\r\n密码=a＝b=c", true, L"a＝b=c"},
        // Traditional forms of keys and values.
        FormCase{"TraditionalKeys", L"[初始化]\r\n密碼=abc\r\n文件名帶密碼=是\r\n日誌=真\r\n分卷大小=1g\r\n輸出資料夾=D:\\包",
                 true, L"abc", true, true, "1g", L"D:\\包"},
        FormCase{"TraditionalFolderKeyOtherForm", L"[初始化]\r\n密码=\r\n輸出文件夾=D:\\包", true, L"", false, false, "",
                 L"D:\\包"},
        // An explicit empty password is given: it packs without one.
        FormCase{"EmptyPasswordIsGiven", L"[初始化]\r\n密码=\r\n", true, L""},
        FormCase{"BlankPasswordIsGiven", L"[初始化]\r\n密码=　", true, L""},
        // No understood 密码 line: not given, and the lines that are no key are named.
        FormCase{"NoPasswordLine", L"[初始化]\r\n文件名带密码=真", false, L"", true},
        FormCase{"NoSection", L"密码=abc\r\n", false, L"", false, false, "", L"", "[Outside:密码=abc]"},
        FormCase{"OtherSectionOnly", L"[初始]\r\n密码=abc", false, L""},
        FormCase{"PasswordWithoutEquals", L"[初始化]\r\n密码 abc", false, L"", false, false, "", L"",
                 "[NotAKey:密码 abc]"},
        FormCase{"PasswordKeyAlone", L"[初始化]\r\n密码", false, L"", false, false, "", L"", "[NoEquals:密码]"},
        FormCase{"QuestionMarksOfAnotherCodePage", L"[初始化]\r\n密?=パスワード", false, L"", false, false, "", L"",
                 "[NotAKey:密?=パスワード]"},
        // Repeats: the first counts, the others are named.
        FormCase{"RepeatedKey", L"[初始化]\r\n密码=abc\r\n密碼=xyz", true, L"abc", false, false, "", L"",
                 "[RepeatedKey:密碼=xyz]"},
        FormCase{"RepeatedSection", L"[初始化]\r\n密码=abc\r\n[初始化]\r\n日志=真", true, L"abc", false, false, "", L"",
                 "[RepeatedSection:[初始化]]"},
        FormCase{"UnknownKeyAndMenuInAPreset",
                 L"[初始化]\r\n密码=abc\r\n颜色=红\r\n[群文件]\r\n右键菜单=真\r\n日志=真", true, L"abc", false, false, "",
                 L"", "[NotAKey:颜色=红][NotInPreset:右键菜单=真]"}),
    [](const auto& info) { return std::string(info.param.name); });

// A preset without its own 密码 takes 初始化's, and is given one only where 初始化 gives it.
TEST(SettingsForms, APresetIsGivenThePasswordOf初始化OrItsOwn) {
    const SettingsFile given = CheckSettingsFile(WideText{std::wstring(L"[初始化]\r\n密码=abc\r\n[仅存储]\r\n压缩方式=存储")});
    ASSERT_EQ(given.presets.size(), 1u);
    EXPECT_TRUE(given.presets[0].settings.passwordGiven);
    EXPECT_EQ(given.presets[0].settings.password.units, L"abc");

    const SettingsFile own = CheckSettingsFile(WideText{std::wstring(L"[初始化]\r\n日志=真\r\n【仅存储】\r\n密碼＝xyz")});
    EXPECT_FALSE(own.defaults.passwordGiven);
    ASSERT_EQ(own.presets.size(), 1u);
    EXPECT_TRUE(own.presets[0].settings.passwordGiven);
    EXPECT_EQ(own.presets[0].settings.password.units, L"xyz");
}

// A file saved as "ANSI" on a system of another code page is read in that code page, and a
// file of code page 936 that holds the settings' names stays code page 936 on every system.
struct CodePageCase {
    const char* name;
    unsigned codePage;  // the file's, and the system's
    unsigned system;
};
void PrintTo(const CodePageCase& c, std::ostream* out) { *out << c.name; }

class AnsiOfAnotherSystem : public ::testing::TestWithParam<CodePageCase> {};

TEST_P(AnsiOfAnotherSystem, IsReadInItsCodePage) {
    const CodePageCase& c = GetParam();
    // The section, a Traditional key and a password every one of these code pages holds.
    const std::wstring written = L"[初始化]\r\n密碼=漢字abc\r\n";
    const Bytes saved = CodePageBytes(written, c.codePage);
    ASSERT_EQ(CodePageToWide(saved, c.codePage).units, written) << "the code page cannot hold the text";

    const WideText read = DecodeSettingsText(saved, c.system);
    const SettingsFile file = CheckSettingsFile(read);

    EXPECT_TRUE(file.defaults.passwordGiven);
    EXPECT_EQ(file.defaults.password.units, std::wstring(L"漢字abc"));
}

INSTANTIATE_TEST_SUITE_P(Cases, AnsiOfAnotherSystem,
                         ::testing::Values(CodePageCase{"JapaneseOnJapanese", 932, 932},
                                           CodePageCase{"TraditionalOnTraditional", 950, 950},
                                           CodePageCase{"ChineseOnJapanese", 936, 932},
                                           CodePageCase{"ChineseOnChinese", 936, 936}),
                         [](const auto& info) { return std::string(info.param.name); });

// Where neither code page finds the names (a Western system's "ANSI" keeps no Chinese), the
// file says no password, and the run packs nothing.
TEST(AnsiOfAnotherSystem, WithoutTheNamesGivesNoPassword) {
    const WideText read = DecodeSettingsText(CodePageBytes(L"[初始化]\r\n密码=abc\r\n", 1252), 1252);
    EXPECT_FALSE(CheckSettingsFile(read).defaults.passwordGiven);
}

}  // namespace
