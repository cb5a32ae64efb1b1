#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "job/ExpectedDataFiles.h"
#include "job/settings/IniValue.h"
#include "job/settings/Settings.h"
#include "job/settings/SettingsFile.h"
#include "support/Files.h"
#include "support/Gbk.h"
#include "support/TempFolder.h"

namespace {

struct SettingsCase {
    const char* name;
    std::string file;  // code page 936 bytes; empty: no file at all
    std::string password;
    bool nameShowsPassword;
};

void PrintTo(const SettingsCase& c, std::ostream* out) { *out << c.name; }

class ReadSettingsTable : public ::testing::TestWithParam<SettingsCase> {};

TEST_P(ReadSettingsTable, ReadsTheValuesAsTheyStand) {
    const SettingsCase& c = GetParam();
    TempFolder temp;
    const Text path = temp / SettingsName();
    if (!c.file.empty()) {
        ASSERT_TRUE(WriteWholeFile(path, c.file));
    }

    const Settings settings = ReadSettingsFile(AsWide(path)).defaults;

    EXPECT_EQ(AsGbk(settings.password).Bytes(), c.password);
    EXPECT_EQ(settings.nameShowsPassword, c.nameShowsPassword);
}

std::string SettingsFile(const std::string& password, const char8_t* flag) {
    return (Gbk(u8"[初始化]\r\n密码=") + Text(password) + Gbk(u8"\r\n文件名带密码=") + Gbk(flag)).Bytes();
}

// A value of n bytes, mixing one- and two-byte characters so that a cut would show.
std::string LongValue(std::size_t n) {
    std::string value;
    while (value.size() + 2 <= n) value += value.size() % 6 == 0 ? Gbk(u8"密").Bytes() : "ab";
    if (value.size() < n) value += 'z';
    return value;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReadSettingsTable,
    ::testing::Values(
        SettingsCase{"DefaultFile", BytesOfHex(DefaultSettingsHex()), BytesOfHex(PACKER_DEFAULT_PASSWORD_HEX),
                     true},
        SettingsCase{"Edited", SettingsFile(Gbk(u8"新密码#1").Bytes(), u8"假") + "\r\n", Gbk(u8"新密码#1").Bytes(),
                     false},
        SettingsCase{"OtherSectionsAndKeysIgnored",
                     Gbk(u8"[其他]\r\n密码=no\r\n[初始化]\r\n注=x\r\n密码=yes\r\n").Bytes(), "yes", false},
        SettingsCase{"SectionMissing", Gbk(u8"[其他]\r\n密码=abc\r\n文件名带密码=真").Bytes(), "", false},
        SettingsCase{"NoFile", "", "", false},
        SettingsCase{"Value1022Bytes", SettingsFile(LongValue(1022), u8"真"), LongValue(1022), true},
        SettingsCase{"Value1023Bytes", SettingsFile(LongValue(1023), u8"真"), LongValue(1023), true},
        SettingsCase{"Value1024Bytes", SettingsFile(LongValue(1024), u8"真"), LongValue(1024), true},
        SettingsCase{"Value5000Bytes", SettingsFile(LongValue(5000), u8"真"), LongValue(5000), true}),
    [](const auto& info) { return std::string(info.param.name); });

// The INI reader used for Unicode files, against the platform's reader on the same file
// saved in code page 936: each case's expectation is what GetPrivateProfileStringA answers.
struct IniCase {
    const char* name;
    const char8_t* file;
    const char8_t* section;
    const char8_t* key;
    const char8_t* expected;
};

void PrintTo(const IniCase& c, std::ostream* out) { *out << c.name; }

class IniValueRules : public ::testing::TestWithParam<IniCase> {};

TEST_P(IniValueRules, FindsWhatThePlatformFinds) {
    const IniCase& c = GetParam();

    const WideText value = IniValue(WideText{Wide(c.file)}, WideText{Wide(c.section)}, WideText{Wide(c.key)});
    EXPECT_EQ(Utf8Of(value.units), Utf8Of(Wide(c.expected)));

    TempFolder temp;
    const Text path = temp / Text("rules.ini");
    ASSERT_TRUE(WriteWholeFile(path, Gbk(c.file).Bytes()));
    std::string buffer(4096, '\0');
    GetPrivateProfileStringA(Gbk(c.section).CStr(), Gbk(c.key).CStr(), "", buffer.data(),
                             static_cast<DWORD>(buffer.size()), path.CStr());
    EXPECT_EQ(Hex(buffer.c_str()), Hex(Gbk(c.expected).Bytes())) << "the platform reads it otherwise";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, IniValueRules,
    ::testing::Values(
        IniCase{"PlainValue", u8"[s]\r\nk=v\r\n", u8"s", u8"k", u8"v"},
        IniCase{"BlanksAroundLinesNamesAndValues", u8" \t[s]\t \r\n \t k \t=\t 新 密码 \t \r\n", u8"s", u8"k",
                u8"新 密码"},
        IniCase{"LfOnlyLines", u8"[s]\nx=1\nk=v\n", u8"s", u8"k", u8"v"},
        IniCase{"LoneCrEndsALine", u8"[s]\rx=1\rk=v\r", u8"s", u8"k", u8"v"},
        IniCase{"AsciiNamesIgnoreCase", u8"[SeC]\r\nKeY=v", u8"sec", u8"kEy", u8"v"},
        IniCase{"ChineseNames", u8"[初始化]\r\n密码=新密码#1", u8"初始化", u8"密码", u8"新密码#1"},
        IniCase{"DoubleQuotesDroppedInsideKept", u8"[s]\r\nk= \"  a b  \" ", u8"s", u8"k", u8"  a b  "},
        IniCase{"SingleQuotesDropped", u8"[s]\r\nk='密码'", u8"s", u8"k", u8"密码"},
        IniCase{"OnlyOnePairDropped", u8"[s]\r\nk=\"\"x\"\"", u8"s", u8"k", u8"\"x\""},
        IniCase{"EmptyQuotes", u8"[s]\r\nk=\"\"", u8"s", u8"k", u8""},
        IniCase{"MismatchedQuotesKept", u8"[s]\r\nk=\"x'", u8"s", u8"k", u8"\"x'"},
        IniCase{"LoneQuoteKept", u8"[s]\r\nk=\"", u8"s", u8"k", u8"\""},
        IniCase{"QuotesNotEnclosingKept", u8"[s]\r\nk=a\"b\"", u8"s", u8"k", u8"a\"b\""},
        IniCase{"EqualsInValue", u8"[s]\r\nk==a=b", u8"s", u8"k", u8"=a=b"},
        IniCase{"FirstKeyWins", u8"[s]\r\nk=1\r\nK=2", u8"s", u8"k", u8"1"},
        IniCase{"KeyWithoutEqualsWinsEmpty", u8"[s]\r\nk\r\nk=2", u8"s", u8"k", u8""},
        IniCase{"SemicolonNamesAnotherKey", u8"[s]\r\n;k=1\r\nk=2", u8"s", u8"k", u8"2"},
        IniCase{"OtherSectionsIgnored", u8"k=0\r\n[t]\r\nk=1\r\n[s]\r\nx=2\r\nk=3\r\n[u]\r\nk=4", u8"s", u8"k",
                u8"3"},
        IniCase{"OnlyFirstSectionOfTheNameSearched", u8"[s]\r\nx=1\r\n[t]\r\n[s]\r\nk=2", u8"s", u8"k", u8""},
        IniCase{"BlanksInsideSectionBrackets", u8"[ \ts ]\r\nk=1", u8"s", u8"k", u8"1"},
        IniCase{"TextAfterSectionHeader", u8"[s] ; note\r\nk=1", u8"s", u8"k", u8"1"},
        IniCase{"LineWithoutCloseIsNoSection", u8"[s]\r\n[t\r\nk=1", u8"s", u8"k", u8"1"},
        IniCase{"SectionMissing", u8"[t]\r\nk=1", u8"s", u8"k", u8""},
        IniCase{"KeyMissing", u8"[s]\r\nx=1", u8"s", u8"k", u8""}),
    [](const auto& info) { return std::string(info.param.name); });

// How a text editor saves a settings file written as UTF-8 literal.
enum class Encoding { Gbk, Utf8, Utf8WithMark, Utf16LeWithMark, Utf16BeWithMark };

std::string EncodingName(Encoding encoding) {
    switch (encoding) {
        case Encoding::Gbk: return "Gbk";
        case Encoding::Utf8: return "Utf8";
        case Encoding::Utf8WithMark: return "Utf8WithMark";
        case Encoding::Utf16LeWithMark: return "Utf16LeWithMark";
        case Encoding::Utf16BeWithMark: return "Utf16BeWithMark";
    }
    return "?";
}

std::string Utf16Bytes(const std::wstring& wide, bool bigEndian) {
    std::string bytes = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
    for (const wchar_t unit : wide) {
        const char low = static_cast<char>(unit & 0xFF);
        const char high = static_cast<char>(unit >> 8);
        bytes += bigEndian ? std::string{high, low} : std::string{low, high};
    }
    return bytes;
}

std::string Saved(const std::u8string& file, Encoding encoding) {
    const std::string utf8(file.begin(), file.end());
    switch (encoding) {
        case Encoding::Gbk: return Gbk(file.c_str()).Bytes();
        case Encoding::Utf8: return utf8;
        case Encoding::Utf8WithMark: return "\xEF\xBB\xBF" + utf8;
        case Encoding::Utf16LeWithMark: return Utf16Bytes(Wide(file.c_str()), false);
        case Encoding::Utf16BeWithMark: return Utf16Bytes(Wide(file.c_str()), true);
    }
    return {};
}

Settings ReadSaved(const TempFolder& temp, const std::u8string& file, Encoding encoding) {
    const Text path = temp / SettingsName();
    EXPECT_TRUE(WriteWholeFile(path, Saved(file, encoding)));
    return ReadSettingsFile(AsWide(path)).defaults;
}

struct SameSettingsCase {
    const char* name;
    std::u8string file;
    std::u8string password;
    bool nameShowsPassword;
};

void PrintTo(const SameSettingsCase& c, std::ostream* out) { *out << c.name; }
void PrintTo(Encoding encoding, std::ostream* out) { *out << EncodingName(encoding); }

class SettingsInEveryEncoding
    : public ::testing::TestWithParam<std::tuple<SameSettingsCase, Encoding>> {};

TEST_P(SettingsInEveryEncoding, ReadTheSame) {
    const auto& [c, encoding] = GetParam();
    TempFolder temp;

    const Settings settings = ReadSaved(temp, c.file, encoding);

    EXPECT_EQ(Hex(Utf8Of(settings.password.units)), Hex(Utf8(c.password.c_str())));
    EXPECT_EQ(settings.nameShowsPassword, c.nameShowsPassword);
}

std::u8string Repeated(const std::u8string& part, int count) {
    std::u8string whole;
    for (int i = 0; i < count; ++i) whole += part;
    return whole;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SettingsInEveryEncoding,
    ::testing::Combine(
        ::testing::Values(
            SameSettingsCase{"Edited", u8"[初始化]\r\n密码=新密码#1\r\n文件名带密码=真\r\n", u8"新密码#1", true},
            SameSettingsCase{"ChinesePasswordLfLines", u8"[初始化]\n密码=压缩包的密码\n文件名带密码=假\n",
                             u8"压缩包的密码", false},
            SameSettingsCase{"BlanksQuotesAndOtherSections",
                             u8"[其他]\r\n密码=no\r\n [初始化] \r\n  密码 = \" 两边 有空格 \" \r\n文件名带密码 =\t真",
                             u8" 两边 有空格 ", true},
            SameSettingsCase{"KeysMissing", u8"[初始化]\r\n注=x\r\n", u8"", false},
            SameSettingsCase{"SectionMissing", u8"[其他]\r\n密码=abc\r\n文件名带密码=真", u8"", false},
            SameSettingsCase{"Password7500Bytes",
                             u8"[初始化]\r\n密码=" + Repeated(u8"密a码", 1500) + u8"\r\n文件名带密码=真",
                             Repeated(u8"密a码", 1500), true}),
        ::testing::Values(Encoding::Gbk, Encoding::Utf8, Encoding::Utf8WithMark, Encoding::Utf16LeWithMark,
                          Encoding::Utf16BeWithMark)),
    [](const auto& info) {
        return std::string(std::get<0>(info.param).name) + "_" + EncodingName(std::get<1>(info.param));
    });

// Every key is read like the password, whatever the encoding: blanks around a value and one
// pair of enclosing quotes dropped, ";" inside a value kept, absent keys empty.
class OptionalKeysInEveryEncoding : public ::testing::TestWithParam<Encoding> {};

TEST_P(OptionalKeysInEveryEncoding, ReadTheSame) {
    TempFolder temp;
    const std::u8string file =
        u8"[初始化]\r\n密码=38wf\r\n多项分别压缩 = 真\r\n分卷大小=1950m\r\n恢复记录=\"3%\"\r\n"
        u8"排除=Thumbs.db;临时 文件.tmp；*.bak \r\n日志=真\r\n进度提示=真\r\n输出文件夹= \"..\\压缩 包\" \r\n"
        u8"右键菜单=真\r\n[其他]\r\n压缩后测试=真\r\n";

    const Settings settings = ReadSaved(temp, file, GetParam());

    EXPECT_TRUE(settings.separateItems);
    EXPECT_EQ(settings.volumeSize.units, L"1950m");
    EXPECT_EQ(settings.recoveryPercent, 3) << "read as 3%";
    ASSERT_EQ(settings.excludeMasks.size(), 3u) << "; and ； inside the value kept";
    EXPECT_EQ(settings.excludeMasks[0].units, L"Thumbs.db");
    EXPECT_EQ(settings.excludeMasks[1].units, L"临时 文件.tmp");
    EXPECT_EQ(settings.excludeMasks[2].units, L"*.bak");
    EXPECT_FALSE(settings.testAfterPacking) << "a key of another section";
    EXPECT_TRUE(settings.log);
    EXPECT_TRUE(settings.progress);
    EXPECT_EQ(settings.outputFolder.units, L"..\\压缩 包");
    EXPECT_TRUE(settings.explorerMenu);
    EXPECT_EQ(settings.ignored.size(), 0u) << "every value fits and is valid";
    EXPECT_EQ(settings.password.units, L"38wf");
}

INSTANTIATE_TEST_SUITE_P(Encodings, OptionalKeysInEveryEncoding,
                         ::testing::Values(Encoding::Gbk, Encoding::Utf8, Encoding::Utf8WithMark,
                                           Encoding::Utf16LeWithMark, Encoding::Utf16BeWithMark),
                         [](const auto& info) { return EncodingName(info.param); });

// A value that code page 936 cannot hold is read as any other: the archiver's line is UTF-16.
class OptionalKeyOutsideCodePage936 : public ::testing::TestWithParam<Encoding> {};

TEST_P(OptionalKeyOutsideCodePage936, IsTakenAsWritten) {
    TempFolder temp;

    const Settings settings =
        ReadSaved(temp, u8"[初始化]\r\n密码=38wf\r\n排除=한.txt;Thumbs.db\r\n日志=真\r\n", GetParam());

    EXPECT_TRUE(settings.ignored.empty());
    ASSERT_EQ(settings.excludeMasks.size(), 2u);
    EXPECT_EQ(settings.excludeMasks[0].units, L"한.txt");
    EXPECT_EQ(settings.excludeMasks[1].units, L"Thumbs.db");
    EXPECT_TRUE(settings.log);
}

INSTANTIATE_TEST_SUITE_P(Encodings, OptionalKeyOutsideCodePage936,
                         ::testing::Values(Encoding::Utf8, Encoding::Utf8WithMark, Encoding::Utf16LeWithMark,
                                           Encoding::Utf16BeWithMark),
                         [](const auto& info) { return EncodingName(info.param); });

// A password in any script is read exactly, surrogate pairs and letters whose best fit in code
// page 936 is another letter (À, not A) included.
struct ScriptCase {
    const char* name;
    const char8_t* password;
};

void PrintTo(const ScriptCase& c, std::ostream* out) { *out << c.name; }

class PasswordOutsideCodePage936 : public ::testing::TestWithParam<std::tuple<ScriptCase, Encoding>> {};

TEST_P(PasswordOutsideCodePage936, IsReadExactly) {
    const auto& [c, encoding] = GetParam();
    TempFolder temp;

    const Settings settings =
        ReadSaved(temp, u8"[初始化]\r\n密码=" + std::u8string(c.password) + u8"\r\n文件名带密码=真\r\n", encoding);

    EXPECT_EQ(settings.password.units, Wide(c.password));
    EXPECT_TRUE(settings.nameShowsPassword);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PasswordOutsideCodePage936,
    ::testing::Combine(::testing::Values(ScriptCase{"Hangul", u8"한글"},
                                         ScriptCase{"ChineseThenHangul", u8"密码한"},
                                         ScriptCase{"EmojiSurrogatePair", u8"🎉"},
                                         ScriptCase{"LetterWithBestFit", u8"Àb"}),
                       ::testing::Values(Encoding::Utf8, Encoding::Utf8WithMark, Encoding::Utf16LeWithMark,
                                         Encoding::Utf16BeWithMark)),
    [](const auto& info) {
        return std::string(std::get<0>(info.param).name) + "_" + EncodingName(std::get<1>(info.param));
    });

TEST(ReadSettings, MalformedUtf8InThePasswordReadsAsTheReplacementCharacter) {
    TempFolder temp;
    const Text path = temp / SettingsName();
    // FF is no UTF-8 byte; it reads as U+FFFD, as the platform decodes it.
    const std::u8string file = u8"[初始化]\r\n密码=a";
    ASSERT_TRUE(WriteWholeFile(path, "\xEF\xBB\xBF" + std::string(file.begin(), file.end()) + "\xFF" + "b"));

    EXPECT_EQ(ReadSettingsFile(AsWide(path)).defaults.password.units, L"a\uFFFDb");
}

TEST(ReadSettings, NameFlagCodePage936CannotHoldIsNotYes) {
    TempFolder temp;

    const Settings settings = ReadSaved(temp, u8"[初始化]\r\n密码=abc\r\n文件名带密码=真한", Encoding::Utf16LeWithMark);

    EXPECT_FALSE(settings.nameShowsPassword);
    EXPECT_TRUE(settings.ignored.empty()) << "the name rule is never listed";
    EXPECT_EQ(settings.password.units, L"abc");
}

}  // namespace
