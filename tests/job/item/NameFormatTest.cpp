// The archive's name from its pattern: the default is the name the program always made, each
// placeholder gives its value, and a pattern that makes no file name beside the item makes
// none, with its reason.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "job/item/NameFormat.h"

namespace {

struct NameCase {
    const char* name;
    const wchar_t* pattern;  // 名字格式; empty for none
    bool nameShowsPassword;  // 文件名带密码=真
    const wchar_t* itemName;
    const wchar_t* password;
    const wchar_t* expected;  // the stem; empty where a reason is expected
    NoArchiveBecause why = NoArchiveBecause::Unstated;
};
void PrintTo(const NameCase& c, std::ostream* out) { *out << c.name; }

// 2025-01-09 07:03:05: each field shorter than its width, so the zeros it is padded with show.
constexpr NameMoment kMoment{.year = 2025, .month = 1, .day = 9, .hour = 7, .minute = 3, .second = 5};

class NameFormatTable : public ::testing::TestWithParam<NameCase> {};

TEST_P(NameFormatTable, MakesTheNameOrSaysWhyNot) {
    const NameCase& c = GetParam();
    Settings settings;
    settings.nameFormat = WideText{c.pattern};
    settings.nameShowsPassword = c.nameShowsPassword;
    settings.password = WideText{c.password};
    const NameValues values{.name = WideText{c.itemName},
                            .password = WideText{c.password},
                            .moment = kMoment,
                            .random = WideText{L"a7Kq3Z"}};

    const ArchiveStem stem = ArchiveStemFor(settings, values);

    EXPECT_EQ(stem.stem.units, std::wstring(c.expected));
    EXPECT_EQ(static_cast<int>(stem.why), static_cast<int>(c.why));
}

using W = NoArchiveBecause;

// 255 units of a file name less ".rar", "(999)" and ".part999".
static_assert(kLongestArchiveStem == 238);
const std::wstring kLongestName(kLongestArchiveStem, L'x');

INSTANTIATE_TEST_SUITE_P(
    Cases, NameFormatTable,
    ::testing::Values(
        // Without 名字格式: the names of today, whatever the item's name or the password holds
        // (an empty password, a name that no pattern of the user's could make).
        NameCase{"DefaultWithPassword", L"", true, L"报告", L"38wf", L"报告（密码：38wf）"},
        NameCase{"DefaultWithoutPassword", L"", false, L"报告", L"38wf", L"报告"},
        // No password: the plain name, which claims no lock.
        NameCase{"DefaultWithEmptyPassword", L"", true, L"报告", L"", L"报告"},
        NameCase{"DefaultWithBlankPassword", L"", true, L"报告", L" 　", L"报告"},
        NameCase{"DefaultKeepsBracesOfTheName", L"", true, L"{x} 报告", L"38wf", L"{x} 报告（密码：38wf）"},
        NameCase{"DefaultKeepsATrailingBlank", L"", false, L"报告 ", L"38wf", L"报告 "},
        NameCase{"DefaultKeepsADeviceName", L"", false, L"CON", L"38wf", L"CON"},
        NameCase{"DefaultRefusesPasswordItShows", L"", true, L"报告", L"a/b", L"", W::PasswordNotInName},
        NameCase{"DefaultWithoutPasswordTakesAnyPassword", L"", false, L"报告", L"a/b:*", L"报告"},
        // Each placeholder.
        NameCase{"Name", L"{名称}", true, L"报告 2024", L"38wf", L"报告 2024"},
        NameCase{"Password", L"{名称}-{密码}", false, L"报告", L"7KmWx3pQ", L"报告-7KmWx3pQ"},
        NameCase{"Date", L"{名称}_{日期}", false, L"报告", L"38wf", L"报告_2025-01-09"},
        NameCase{"Time", L"{名称}_{时间}", false, L"报告", L"38wf", L"报告_070305"},
        NameCase{"Random", L"{随机}", false, L"报告", L"38wf", L"a7Kq3Z"},
        NameCase{"All", L"【分享】{名称} {日期} {时间} {随机}（密码：{密码}）", false, L"照片", L"38wf",
                 L"【分享】照片 2025-01-09 070305 a7Kq3Z（密码：38wf）"},
        NameCase{"TwiceTheSame", L"{随机}{随机}{名称}{名称}", false, L"a", L"", L"a7Kq3Za7Kq3Zaa"},
        NameCase{"NoPlaceholder", L"共享文件", false, L"报告", L"38wf", L"共享文件"},
        NameCase{"LoneClosingBraceIsText", L"{名称}}", false, L"报告", L"38wf", L"报告}"},
        // A pattern decides alone whether the name shows the password: 文件名带密码 only
        // chooses the default.
        NameCase{"PatternWithoutPasswordOverNameRule", L"{名称}", true, L"报告", L"38wf", L"报告"},
        NameCase{"PatternWithPasswordOverNameRule", L"{密码}", false, L"报告", L"38wf", L"38wf"},
        // A password no file name can hold, where the pattern shows it, with the advice that fits.
        NameCase{"PasswordWithSlash", L"{名称}（{密码}）", false, L"报告", L"a/b", L"", W::PasswordNotInNameFormat},
        NameCase{"PasswordWithColon", L"{名称}（{密码}）", false, L"报告", L"a:b", L"", W::PasswordNotInNameFormat},
        NameCase{"PasswordNotShownTakesAnything", L"{名称}", false, L"报告", L"a/b", L"报告"},
        // Unknown placeholders, and a { that opens nothing.
        NameCase{"UnknownPlaceholder", L"{名称}{x}", false, L"报告", L"38wf", L"", W::NameFormatUnknown},
        NameCase{"EnglishPlaceholder", L"{name}", false, L"报告", L"38wf", L"", W::NameFormatUnknown},
        NameCase{"PlaceholderWithBlanks", L"{ 名称 }", false, L"报告", L"38wf", L"", W::NameFormatUnknown},
        NameCase{"EmptyBraces", L"{名称}{}", false, L"报告", L"38wf", L"", W::NameFormatUnknown},
        NameCase{"BraceNeverClosed", L"{名称", false, L"报告", L"38wf", L"", W::NameFormatUnknown},
        NameCase{"NestedBraces", L"{{名称}}", false, L"报告", L"38wf", L"", W::NameFormatUnknown},
        // Names no file beside the item can bear.
        NameCase{"EmptyName", L"{密码}", false, L"报告", L"", L"", W::NameFormatEmpty},
        NameCase{"Backslash", L"压缩包\\{名称}", false, L"报告", L"38wf", L"", W::NameFormatElsewhere},
        NameCase{"Slash", L"../{名称}", false, L"报告", L"38wf", L"", W::NameFormatElsewhere},
        NameCase{"DotDot", L"..", false, L"报告", L"38wf", L"", W::NameFormatElsewhere},
        NameCase{"Dot", L".", false, L"报告", L"38wf", L"", W::NameFormatElsewhere},
        NameCase{"DotsInsideAName", L"{名称}..备份", false, L"报告", L"38wf", L"报告..备份"},
        NameCase{"Colon", L"{名称}:{日期}", false, L"报告", L"38wf", L"", W::NameFormatCharacters},
        NameCase{"Question", L"{名称}?", false, L"报告", L"38wf", L"", W::NameFormatCharacters},
        NameCase{"Star", L"*{名称}", false, L"报告", L"38wf", L"", W::NameFormatCharacters},
        NameCase{"Quote", L"\"{名称}\"", false, L"报告", L"38wf", L"", W::NameFormatCharacters},
        NameCase{"Angles", L"<{名称}>", false, L"报告", L"38wf", L"", W::NameFormatCharacters},
        NameCase{"Bar", L"{名称}|", false, L"报告", L"38wf", L"", W::NameFormatCharacters},
        NameCase{"Tab", L"{名称}\t{日期}", false, L"报告", L"38wf", L"", W::NameFormatCharacters},
        NameCase{"TrailingDot", L"{名称}.", false, L"报告", L"38wf", L"", W::NameFormatEnd},
        NameCase{"TrailingBlank", L"{名称} {密码}", false, L"报告", L"", L"", W::NameFormatEnd},
        NameCase{"LeadingBlankIsAName", L" {名称}", false, L"报告", L"38wf", L" 报告"},
        NameCase{"DeviceCon", L"CON", false, L"报告", L"38wf", L"", W::NameFormatReserved},
        NameCase{"DeviceNulSmall", L"nul", false, L"报告", L"38wf", L"", W::NameFormatReserved},
        NameCase{"DeviceFromTheItem", L"{名称}", false, L"aux", L"38wf", L"", W::NameFormatReserved},
        NameCase{"DeviceBeforeADot", L"Com1.{日期}", false, L"报告", L"38wf", L"", W::NameFormatReserved},
        NameCase{"DeviceBeforeBlanks", L"LPT9 .备份", false, L"报告", L"38wf", L"", W::NameFormatReserved},
        NameCase{"DeviceSuperscript", L"COM¹", false, L"报告", L"38wf", L"", W::NameFormatReserved},
        NameCase{"DeviceAsAPart", L"CON-{名称}", false, L"报告", L"38wf", L"CON-报告"},
        NameCase{"DeviceWithMoreDigits", L"COM10", false, L"报告", L"38wf", L"COM10"},
        NameCase{"Longest", L"{名称}", false, kLongestName.c_str(), L"38wf", kLongestName.c_str()},
        NameCase{"TooLong", L"{名称}x", false, kLongestName.c_str(), L"38wf", L"", W::NameFormatTooLong}),
    [](const auto& info) { return std::string(info.param.name); });

// A settings file saved as UTF-16 can hold half a surrogate pair, which no file name can.
TEST(NameFormat, RefusesALoneSurrogate) {
    Settings settings;
    settings.nameFormat = WideText{std::wstring(L"{名称}") + L'\xD800'};
    const ArchiveStem stem = ArchiveStemFor(settings, NameValues{.name = WideText{L"报告"}, .password = {}, .moment = {}, .random = {}});
    EXPECT_EQ(stem.why, NoArchiveBecause::NameFormatCharacters);
}

TEST(NamePattern, IsTheDefaultWithoutNameFormat) {
    Settings settings;
    EXPECT_EQ(NamePattern(settings).units, L"{名称}");
    settings.nameShowsPassword = true;
    EXPECT_EQ(NamePattern(settings).units, L"{名称}") << "no password: the name claims none";
    settings.randomPasswordLength = 8;
    EXPECT_EQ(NamePattern(settings).units, L"{名称}（密码：{密码}）");
    settings.randomPasswordLength = 0;
    settings.password = WideText{L"38wf"};
    EXPECT_EQ(NamePattern(settings).units, L"{名称}（密码：{密码}）");
    settings.nameFormat = WideText{L"{名称}_{日期}"};
    EXPECT_EQ(NamePattern(settings).units, L"{名称}_{日期}");
    EXPECT_TRUE(NameUses(NamePattern(settings), kDatePlaceholder));
    EXPECT_FALSE(NameUses(NamePattern(settings), kPasswordPlaceholder));
}

TEST(LocalMoment, IsTheLocalTime) {
    SYSTEMTIME before{};
    GetLocalTime(&before);
    const NameMoment now = LocalMoment();
    SYSTEMTIME after{};
    GetLocalTime(&after);
    EXPECT_TRUE(now.year == before.wYear || now.year == after.wYear);
    EXPECT_TRUE(now.day == before.wDay || now.day == after.wDay);
    EXPECT_TRUE(now.hour == before.wHour || now.hour == after.wHour);
    EXPECT_LE(now.month, 12u);
    EXPECT_LE(now.second, 60u);
}

}  // namespace
