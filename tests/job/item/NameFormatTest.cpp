// The archive's name from its pattern: the default is the name the program always made, each
// placeholder gives its value, and a pattern that makes no file name beside the item makes
// none, with its reason.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "job/item/NameFormat.h"
#include "support/Gbk.h"

namespace {

struct NameCase {
    const char* name;
    const char8_t* pattern;  // 名字格式; empty for none
    bool nameShowsPassword;  // 文件名带密码=真
    const char8_t* itemName;
    const char8_t* password;
    const char8_t* expected;  // the stem; empty where a reason is expected
    NoArchiveBecause why = NoArchiveBecause::Unstated;
};
void PrintTo(const NameCase& c, std::ostream* out) { *out << c.name; }

// 2025-01-09 07:03:05: each field shorter than its width, so the zeros it is padded with show.
constexpr NameMoment kMoment{.year = 2025, .month = 1, .day = 9, .hour = 7, .minute = 3, .second = 5};

class NameFormatTable : public ::testing::TestWithParam<NameCase> {};

TEST_P(NameFormatTable, MakesTheNameOrSaysWhyNot) {
    const NameCase& c = GetParam();
    Settings settings;
    settings.nameFormat = WideText{Wide(c.pattern)};
    settings.nameShowsPassword = c.nameShowsPassword;
    settings.password = WideText{Wide(c.password)};
    const NameValues values{.name = WideText{Wide(c.itemName)},
                            .password = WideText{Wide(c.password)},
                            .moment = kMoment,
                            .random = WideText{L"a7Kq3Z"}};

    const ArchiveStem stem = ArchiveStemFor(settings, values);

    EXPECT_EQ(Utf8Of(stem.stem.units), Utf8(c.expected));
    EXPECT_EQ(static_cast<int>(stem.why), static_cast<int>(c.why));
}

using W = NoArchiveBecause;

// 255 units of a file name less ".rar", "(999)" and ".part999".
static_assert(kLongestArchiveStem == 238);
const std::u8string kLongestName(kLongestArchiveStem, u8'x');

INSTANTIATE_TEST_SUITE_P(
    Cases, NameFormatTable,
    ::testing::Values(
        // Without 名字格式: the names of today, whatever the item's name or the password holds
        // (an empty password, a name that no pattern of the user's could make).
        NameCase{"DefaultWithPassword", u8"", true, u8"报告", u8"38wf", u8"报告（密码：38wf）"},
        NameCase{"DefaultWithoutPassword", u8"", false, u8"报告", u8"38wf", u8"报告"},
        // No password: the plain name, which claims no lock.
        NameCase{"DefaultWithEmptyPassword", u8"", true, u8"报告", u8"", u8"报告"},
        NameCase{"DefaultWithBlankPassword", u8"", true, u8"报告", u8" 　", u8"报告"},
        NameCase{"DefaultKeepsBracesOfTheName", u8"", true, u8"{x} 报告", u8"38wf", u8"{x} 报告（密码：38wf）"},
        NameCase{"DefaultKeepsATrailingBlank", u8"", false, u8"报告 ", u8"38wf", u8"报告 "},
        NameCase{"DefaultKeepsADeviceName", u8"", false, u8"CON", u8"38wf", u8"CON"},
        NameCase{"DefaultRefusesPasswordItShows", u8"", true, u8"报告", u8"a/b", u8"", W::PasswordNotInName},
        NameCase{"DefaultWithoutPasswordTakesAnyPassword", u8"", false, u8"报告", u8"a/b:*", u8"报告"},
        // Each placeholder.
        NameCase{"Name", u8"{名称}", true, u8"报告 2024", u8"38wf", u8"报告 2024"},
        NameCase{"Password", u8"{名称}-{密码}", false, u8"报告", u8"7KmWx3pQ", u8"报告-7KmWx3pQ"},
        NameCase{"Date", u8"{名称}_{日期}", false, u8"报告", u8"38wf", u8"报告_2025-01-09"},
        NameCase{"Time", u8"{名称}_{时间}", false, u8"报告", u8"38wf", u8"报告_070305"},
        NameCase{"Random", u8"{随机}", false, u8"报告", u8"38wf", u8"a7Kq3Z"},
        NameCase{"All", u8"【分享】{名称} {日期} {时间} {随机}（密码：{密码}）", false, u8"照片", u8"38wf",
                 u8"【分享】照片 2025-01-09 070305 a7Kq3Z（密码：38wf）"},
        NameCase{"TwiceTheSame", u8"{随机}{随机}{名称}{名称}", false, u8"a", u8"", u8"a7Kq3Za7Kq3Zaa"},
        NameCase{"NoPlaceholder", u8"共享文件", false, u8"报告", u8"38wf", u8"共享文件"},
        NameCase{"LoneClosingBraceIsText", u8"{名称}}", false, u8"报告", u8"38wf", u8"报告}"},
        // A pattern decides alone whether the name shows the password: 文件名带密码 only
        // chooses the default.
        NameCase{"PatternWithoutPasswordOverNameRule", u8"{名称}", true, u8"报告", u8"38wf", u8"报告"},
        NameCase{"PatternWithPasswordOverNameRule", u8"{密码}", false, u8"报告", u8"38wf", u8"38wf"},
        // A password no file name can hold, where the pattern shows it, with the advice that fits.
        NameCase{"PasswordWithSlash", u8"{名称}（{密码}）", false, u8"报告", u8"a/b", u8"", W::PasswordNotInNameFormat},
        NameCase{"PasswordWithColon", u8"{名称}（{密码}）", false, u8"报告", u8"a:b", u8"", W::PasswordNotInNameFormat},
        NameCase{"PasswordNotShownTakesAnything", u8"{名称}", false, u8"报告", u8"a/b", u8"报告"},
        // Unknown placeholders, and a { that opens nothing.
        NameCase{"UnknownPlaceholder", u8"{名称}{x}", false, u8"报告", u8"38wf", u8"", W::NameFormatUnknown},
        NameCase{"EnglishPlaceholder", u8"{name}", false, u8"报告", u8"38wf", u8"", W::NameFormatUnknown},
        NameCase{"PlaceholderWithBlanks", u8"{ 名称 }", false, u8"报告", u8"38wf", u8"", W::NameFormatUnknown},
        NameCase{"EmptyBraces", u8"{名称}{}", false, u8"报告", u8"38wf", u8"", W::NameFormatUnknown},
        NameCase{"BraceNeverClosed", u8"{名称", false, u8"报告", u8"38wf", u8"", W::NameFormatUnknown},
        NameCase{"NestedBraces", u8"{{名称}}", false, u8"报告", u8"38wf", u8"", W::NameFormatUnknown},
        // Names no file beside the item can bear.
        NameCase{"EmptyName", u8"{密码}", false, u8"报告", u8"", u8"", W::NameFormatEmpty},
        NameCase{"Backslash", u8"压缩包\\{名称}", false, u8"报告", u8"38wf", u8"", W::NameFormatElsewhere},
        NameCase{"Slash", u8"../{名称}", false, u8"报告", u8"38wf", u8"", W::NameFormatElsewhere},
        NameCase{"DotDot", u8"..", false, u8"报告", u8"38wf", u8"", W::NameFormatElsewhere},
        NameCase{"Dot", u8".", false, u8"报告", u8"38wf", u8"", W::NameFormatElsewhere},
        NameCase{"DotsInsideAName", u8"{名称}..备份", false, u8"报告", u8"38wf", u8"报告..备份"},
        NameCase{"Colon", u8"{名称}:{日期}", false, u8"报告", u8"38wf", u8"", W::NameFormatCharacters},
        NameCase{"Question", u8"{名称}?", false, u8"报告", u8"38wf", u8"", W::NameFormatCharacters},
        NameCase{"Star", u8"*{名称}", false, u8"报告", u8"38wf", u8"", W::NameFormatCharacters},
        NameCase{"Quote", u8"\"{名称}\"", false, u8"报告", u8"38wf", u8"", W::NameFormatCharacters},
        NameCase{"Angles", u8"<{名称}>", false, u8"报告", u8"38wf", u8"", W::NameFormatCharacters},
        NameCase{"Bar", u8"{名称}|", false, u8"报告", u8"38wf", u8"", W::NameFormatCharacters},
        NameCase{"Tab", u8"{名称}\t{日期}", false, u8"报告", u8"38wf", u8"", W::NameFormatCharacters},
        NameCase{"TrailingDot", u8"{名称}.", false, u8"报告", u8"38wf", u8"", W::NameFormatEnd},
        NameCase{"TrailingBlank", u8"{名称} {密码}", false, u8"报告", u8"", u8"", W::NameFormatEnd},
        NameCase{"LeadingBlankIsAName", u8" {名称}", false, u8"报告", u8"38wf", u8" 报告"},
        NameCase{"DeviceCon", u8"CON", false, u8"报告", u8"38wf", u8"", W::NameFormatReserved},
        NameCase{"DeviceNulSmall", u8"nul", false, u8"报告", u8"38wf", u8"", W::NameFormatReserved},
        NameCase{"DeviceFromTheItem", u8"{名称}", false, u8"aux", u8"38wf", u8"", W::NameFormatReserved},
        NameCase{"DeviceBeforeADot", u8"Com1.{日期}", false, u8"报告", u8"38wf", u8"", W::NameFormatReserved},
        NameCase{"DeviceBeforeBlanks", u8"LPT9 .备份", false, u8"报告", u8"38wf", u8"", W::NameFormatReserved},
        NameCase{"DeviceSuperscript", u8"COM¹", false, u8"报告", u8"38wf", u8"", W::NameFormatReserved},
        NameCase{"DeviceAsAPart", u8"CON-{名称}", false, u8"报告", u8"38wf", u8"CON-报告"},
        NameCase{"DeviceWithMoreDigits", u8"COM10", false, u8"报告", u8"38wf", u8"COM10"},
        NameCase{"Longest", u8"{名称}", false, kLongestName.c_str(), u8"38wf", kLongestName.c_str()},
        NameCase{"TooLong", u8"{名称}x", false, kLongestName.c_str(), u8"38wf", u8"", W::NameFormatTooLong}),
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
