#include <windows.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <tuple>

#include "job/ExpectedDataFiles.h"
#include "job/settings/IniValue.h"
#include "job/settings/Settings.h"
#include "job/settings/SettingsFile.h"
#include "support/Files.h"
#include "support/FileBytes.h"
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
    const WideText path = temp / SettingsName().units;
    if (!c.file.empty()) {
        ASSERT_TRUE(WriteWholeFile(path, BytesOf(c.file)));
    }

    const Settings settings = ReadSettingsFile(path).defaults;

    EXPECT_EQ(StringOf(GbkBytes(settings.password.units)), c.password);
    EXPECT_EQ(settings.nameShowsPassword, c.nameShowsPassword);
}

// A text as Notepad saves it as "ANSI" on a Chinese Windows.
std::string Ansi(std::wstring_view text) { return StringOf(GbkBytes(text)); }

std::string SettingsFile(const std::string& password, const wchar_t* flag) {
    return Ansi(L"[初始化]\r\n密码=") + password + Ansi(L"\r\n文件名带密码=") + Ansi(flag);
}

// A value of n bytes, mixing one- and two-byte characters so that a cut would show.
std::string LongValue(std::size_t n) {
    std::string value;
    while (value.size() + 2 <= n) value += value.size() % 6 == 0 ? Ansi(L"密") : "ab";
    if (value.size() < n) value += 'z';
    return value;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReadSettingsTable,
    ::testing::Values(
        SettingsCase{"DefaultFile", StringOf(BytesOfHex(DefaultSettingsHex())),
                     StringOf(BytesOfHex(PACKER_DEFAULT_PASSWORD_HEX)), true},
        SettingsCase{"Edited", SettingsFile(Ansi(L"新密码#1"), L"假") + "\r\n", Ansi(L"新密码#1"), false},
        SettingsCase{"OtherSectionsAndKeysIgnored", Ansi(L"[其他]\r\n密码=no\r\n[初始化]\r\n注=x\r\n密码=yes\r\n"),
                     "yes", false},
        SettingsCase{"SectionMissing", Ansi(L"[其他]\r\n密码=abc\r\n文件名带密码=真"), "", false},
        SettingsCase{"NoFile", "", "", false},
        SettingsCase{"Value1022Bytes", SettingsFile(LongValue(1022), L"真"), LongValue(1022), true},
        SettingsCase{"Value1023Bytes", SettingsFile(LongValue(1023), L"真"), LongValue(1023), true},
        SettingsCase{"Value1024Bytes", SettingsFile(LongValue(1024), L"真"), LongValue(1024), true},
        SettingsCase{"Value5000Bytes", SettingsFile(LongValue(5000), L"真"), LongValue(5000), true}),
    [](const auto& info) { return std::string(info.param.name); });

// The INI reader used for Unicode files, against the platform's reader on the same file
// saved in code page 936: each case's expectation is what GetPrivateProfileStringW answers.
struct IniCase {
    const char* name;
    const wchar_t* file;
    const wchar_t* section;
    const wchar_t* key;
    const wchar_t* expected;
};

void PrintTo(const IniCase& c, std::ostream* out) { *out << c.name; }

class IniValueRules : public ::testing::TestWithParam<IniCase> {};

TEST_P(IniValueRules, FindsWhatThePlatformFinds) {
    const IniCase& c = GetParam();

    const WideText value = IniValue(WideText{c.file}, WideText{c.section}, WideText{c.key});
    EXPECT_EQ(value.units, c.expected);

    TempFolder temp;
    const WideText path = temp / L"rules.ini";
    ASSERT_TRUE(WriteWholeFile(path, GbkBytes(c.file)));
    std::wstring buffer(4096, L'\0');
    GetPrivateProfileStringW(c.section, c.key, L"", buffer.data(), static_cast<DWORD>(buffer.size()), path.CStr());
    EXPECT_EQ(WideText{buffer}.units, c.expected) << "the platform reads it otherwise";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, IniValueRules,
    ::testing::Values(
        IniCase{"PlainValue", L"[s]\r\nk=v\r\n", L"s", L"k", L"v"},
        IniCase{"BlanksAroundLinesNamesAndValues", L" \t[s]\t \r\n \t k \t=\t 新 密码 \t \r\n", L"s", L"k",
                L"新 密码"},
        IniCase{"LfOnlyLines", L"[s]\nx=1\nk=v\n", L"s", L"k", L"v"},
        IniCase{"LoneCrEndsALine", L"[s]\rx=1\rk=v\r", L"s", L"k", L"v"},
        IniCase{"AsciiNamesIgnoreCase", L"[SeC]\r\nKeY=v", L"sec", L"kEy", L"v"},
        IniCase{"ChineseNames", L"[初始化]\r\n密码=新密码#1", L"初始化", L"密码", L"新密码#1"},
        IniCase{"DoubleQuotesDroppedInsideKept", L"[s]\r\nk= \"  a b  \" ", L"s", L"k", L"  a b  "},
        IniCase{"SingleQuotesDropped", L"[s]\r\nk='密码'", L"s", L"k", L"密码"},
        IniCase{"OnlyOnePairDropped", L"[s]\r\nk=\"\"x\"\"", L"s", L"k", L"\"x\""},
        IniCase{"EmptyQuotes", L"[s]\r\nk=\"\"", L"s", L"k", L""},
        IniCase{"MismatchedQuotesKept", L"[s]\r\nk=\"x'", L"s", L"k", L"\"x'"},
        IniCase{"LoneQuoteKept", L"[s]\r\nk=\"", L"s", L"k", L"\""},
        IniCase{"QuotesNotEnclosingKept", L"[s]\r\nk=a\"b\"", L"s", L"k", L"a\"b\""},
        IniCase{"EqualsInValue", L"[s]\r\nk==a=b", L"s", L"k", L"=a=b"},
        IniCase{"FirstKeyWins", L"[s]\r\nk=1\r\nK=2", L"s", L"k", L"1"},
        IniCase{"KeyWithoutEqualsWinsEmpty", L"[s]\r\nk\r\nk=2", L"s", L"k", L""},
        IniCase{"SemicolonNamesAnotherKey", L"[s]\r\n;k=1\r\nk=2", L"s", L"k", L"2"},
        IniCase{"OtherSectionsIgnored", L"k=0\r\n[t]\r\nk=1\r\n[s]\r\nx=2\r\nk=3\r\n[u]\r\nk=4", L"s", L"k",
                L"3"},
        IniCase{"OnlyFirstSectionOfTheNameSearched", L"[s]\r\nx=1\r\n[t]\r\n[s]\r\nk=2", L"s", L"k", L""},
        IniCase{"BlanksInsideSectionBrackets", L"[ \ts ]\r\nk=1", L"s", L"k", L"1"},
        IniCase{"TextAfterSectionHeader", L"[s] ; note\r\nk=1", L"s", L"k", L"1"},
        IniCase{"LineWithoutCloseIsNoSection", L"[s]\r\n[t\r\nk=1", L"s", L"k", L"1"},
        IniCase{"SectionMissing", L"[t]\r\nk=1", L"s", L"k", L""},
        IniCase{"KeyMissing", L"[s]\r\nx=1", L"s", L"k", L""}),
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

Bytes Utf16Bytes(const std::wstring& wide, bool bigEndian) {
    Bytes bytes = BytesOf(bigEndian ? "\xFE\xFF" : "\xFF\xFE");
    for (const wchar_t unit : wide) {
        const auto low = static_cast<std::uint8_t>(unit & 0xFF);
        const auto high = static_cast<std::uint8_t>(unit >> 8);
        bytes.data.push_back(bigEndian ? high : low);
        bytes.data.push_back(bigEndian ? low : high);
    }
    return bytes;
}

Bytes Saved(const std::wstring& file, Encoding encoding) {
    switch (encoding) {
        case Encoding::Gbk: return GbkBytes(file);
        case Encoding::Utf8: return Utf8(file);
        case Encoding::Utf8WithMark: return Utf8WithMark(file);
        case Encoding::Utf16LeWithMark: return Utf16Bytes(file, false);
        case Encoding::Utf16BeWithMark: return Utf16Bytes(file, true);
    }
    return {};
}

Settings ReadSaved(const TempFolder& temp, const std::wstring& file, Encoding encoding) {
    const WideText path = temp / SettingsName().units;
    EXPECT_TRUE(WriteWholeFile(path, Saved(file, encoding)));
    return ReadSettingsFile(path).defaults;
}

struct SameSettingsCase {
    const char* name;
    std::wstring file;
    std::wstring password;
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

    EXPECT_EQ(settings.password.units, c.password);
    EXPECT_EQ(settings.nameShowsPassword, c.nameShowsPassword);
}

std::wstring Repeated(const std::wstring& part, int count) {
    std::wstring whole;
    for (int i = 0; i < count; ++i) whole += part;
    return whole;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SettingsInEveryEncoding,
    ::testing::Combine(
        ::testing::Values(
            SameSettingsCase{"Edited", L"[初始化]\r\n密码=新密码#1\r\n文件名带密码=真\r\n", L"新密码#1", true},
            SameSettingsCase{"ChinesePasswordLfLines", L"[初始化]\n密码=压缩包的密码\n文件名带密码=假\n",
                             L"压缩包的密码", false},
            SameSettingsCase{"BlanksQuotesAndOtherSections",
                             L"[其他]\r\n密码=no\r\n [初始化] \r\n  密码 = \" 两边 有空格 \" \r\n文件名带密码 =\t真",
                             L" 两边 有空格 ", true},
            SameSettingsCase{"KeysMissing", L"[初始化]\r\n注=x\r\n", L"", false},
            SameSettingsCase{"SectionMissing", L"[其他]\r\n密码=abc\r\n文件名带密码=真", L"", false},
            SameSettingsCase{"Password7500Bytes",
                             L"[初始化]\r\n密码=" + Repeated(L"密a码", 1500) + L"\r\n文件名带密码=真",
                             Repeated(L"密a码", 1500), true}),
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
    const std::wstring file =
        L"[初始化]\r\n密码=38wf\r\n多项分别压缩 = 真\r\n分卷大小=1950m\r\n恢复记录=\"3%\"\r\n"
        L"排除=Thumbs.db;临时 文件.tmp；*.bak \r\n日志=真\r\n进度提示=真\r\n输出文件夹= \"..\\压缩 包\" \r\n"
        L"右键菜单=真\r\n[其他]\r\n压缩后测试=真\r\n";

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
        ReadSaved(temp, L"[初始化]\r\n密码=38wf\r\n排除=한.txt;Thumbs.db\r\n日志=真\r\n", GetParam());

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
    const wchar_t* password;
};

void PrintTo(const ScriptCase& c, std::ostream* out) { *out << c.name; }

class PasswordOutsideCodePage936 : public ::testing::TestWithParam<std::tuple<ScriptCase, Encoding>> {};

TEST_P(PasswordOutsideCodePage936, IsReadExactly) {
    const auto& [c, encoding] = GetParam();
    TempFolder temp;

    const Settings settings =
        ReadSaved(temp, L"[初始化]\r\n密码=" + std::wstring(c.password) + L"\r\n文件名带密码=真\r\n", encoding);

    EXPECT_EQ(settings.password.units, c.password);
    EXPECT_TRUE(settings.nameShowsPassword);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PasswordOutsideCodePage936,
    ::testing::Combine(::testing::Values(ScriptCase{"Hangul", L"한글"},
                                         ScriptCase{"ChineseThenHangul", L"密码한"},
                                         ScriptCase{"EmojiSurrogatePair", L"🎉"},
                                         ScriptCase{"LetterWithBestFit", L"Àb"}),
                       ::testing::Values(Encoding::Utf8, Encoding::Utf8WithMark, Encoding::Utf16LeWithMark,
                                         Encoding::Utf16BeWithMark)),
    [](const auto& info) {
        return std::string(std::get<0>(info.param).name) + "_" + EncodingName(std::get<1>(info.param));
    });

TEST(ReadSettings, MalformedUtf8InThePasswordReadsAsTheReplacementCharacter) {
    TempFolder temp;
    const WideText path = temp / SettingsName().units;
    // FF is no UTF-8 byte; it reads as U+FFFD, as the platform decodes it.
    ASSERT_TRUE(WriteWholeFile(path, Utf8WithMark(L"[初始化]\r\n密码=a") + BytesOf("\xFF" "b")));

    EXPECT_EQ(ReadSettingsFile(path).defaults.password.units, L"a\uFFFDb");
}

TEST(ReadSettings, NameFlagCodePage936CannotHoldIsNotYes) {
    TempFolder temp;

    const Settings settings = ReadSaved(temp, L"[初始化]\r\n密码=abc\r\n文件名带密码=真한", Encoding::Utf16LeWithMark);

    EXPECT_FALSE(settings.nameShowsPassword);
    EXPECT_TRUE(settings.ignored.empty()) << "the name rule is never listed";
    EXPECT_EQ(settings.password.units, L"abc");
}

}  // namespace
