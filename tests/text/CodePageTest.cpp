#include <windows.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "support/FileBytes.h"
#include "support/Gbk.h"
#include "text/CodePage.h"

namespace {

// The units' bytes as they lie in memory.
Bytes UnitBytes(const WideText& wide) {
    const auto* first = reinterpret_cast<const std::uint8_t*>(wide.units.data());
    return Bytes{{first, first + wide.ByteCount()}};
}

// Code page 936 text made from UTF-16, independently of the conversions under test.
Text GbkText(std::wstring_view text) { return Text(StringOf(GbkBytes(text))); }
std::string HexOf(const std::string& bytes) { return Hex(BytesOf(bytes)); }

// Every other test relies on the ANSI code page being 936; a wrong locale must fail here
// loudly instead of letting Chinese names pass or fail by luck.
TEST(Environment, AnsiAndOemCodePagesAre936) {
    EXPECT_EQ(GetACP(), 936u);
    EXPECT_EQ(GetOEMCP(), 936u);
}

TEST(TextToWide, EmptyTextGivesAbsentBlockAndNullData) {
    EXPECT_TRUE(TextToWide(Text()).Empty());
    EXPECT_TRUE(TextToWide(Text("")).Empty());
    EXPECT_EQ(TextToWide(Text()).Data(), nullptr);
}

// A wide call still gets the terminator, from CStr(); the units hold the text alone.
TEST(TextToWide, StoresTheTextAndHandsOverItsTerminator) {
    const WideText abc = TextToWide(Text("abc"));
    EXPECT_EQ(Hex(UnitBytes(abc)), "61 00 62 00 63 00");
    EXPECT_EQ(abc.CStr()[abc.units.size()], L'\0');
    // 注释 is GBK D7 A2 CA CD, U+6CE8 U+91CA.
    const WideText chinese = TextToWide(Text("\xD7\xA2\xCA\xCD"));
    EXPECT_EQ(Hex(UnitBytes(chinese)), "E8 6C CA 91");
    EXPECT_EQ(chinese.CStr()[chinese.units.size()], L'\0');
}

// A path made from a Text and the same path from the command line or a buffer a wide call
// filled are one value: they compare, measure and join alike.
TEST(WideText, KeepsTheUnitsBeforeTheFirstNul) {
    EXPECT_EQ(TextToWide(Text("abc")), WideText{L"abc"});
    EXPECT_EQ(WideText{std::wstring(L"abc\0\0", 5)}, WideText{L"abc"});
    EXPECT_EQ(WideText{std::wstring(L"a\0b", 3)}.units, L"a");
    EXPECT_TRUE(WideText{std::wstring(L"\0a", 2)}.Empty());
    EXPECT_EQ((TextToWide(Text("a")) + TextToWide(Text("b"))).units, L"ab");
}

// The log names items that code page 936 cannot hold: those characters must come through.
struct WideToUtf8Case {
    const char* name;
    std::wstring units;
    std::string expected;  // UTF-8 bytes, hex
};

void PrintTo(const WideToUtf8Case& c, std::ostream* out) { *out << c.name; }

class WideToUtf8Table : public ::testing::TestWithParam<WideToUtf8Case> {};

TEST_P(WideToUtf8Table, Converts) {
    const Bytes utf8 = WideToUtf8(WideText{GetParam().units});
    EXPECT_EQ(Hex(utf8), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WideToUtf8Table,
    ::testing::Values(
        WideToUtf8Case{"Absent", L"", ""},
        WideToUtf8Case{"StopsAtFirstNul", std::wstring(L"a\0b", 3), "61"},
        // 注释 as a wide call leaves it in a buffer, with its terminating NUL unit.
        WideToUtf8Case{"TerminatedChinese", std::wstring(L"\x6CE8\x91CA\0", 3), "E6 B3 A8 E9 87 8A"},
        // 한 (U+D55C), which code page 936 lacks.
        WideToUtf8Case{"Hangul", L"\xD55C", "ED 95 9C"},
        // 🎉 (U+1F389) as a surrogate pair is one four-byte character.
        WideToUtf8Case{"SurrogatePair", L"\xD83C\xDF89", "F0 9F 8E 89"},
        WideToUtf8Case{"LoneSurrogate", L"a\xD83C" L"b", "61 EF BF BD 62"}),
    [](const auto& info) { return std::string(info.param.name); });

struct WideToTextCase {
    const char* name;
    std::wstring units;
    unsigned codePage;
    std::string expected;  // code page bytes, hex
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const WideToTextCase& c, std::ostream* out) { *out << c.name; }

class WideToTextTable : public ::testing::TestWithParam<WideToTextCase> {};

TEST_P(WideToTextTable, Converts) {
    const auto& c = GetParam();
    EXPECT_EQ(HexOf(WideToText(WideText{c.units}, c.codePage).Bytes()), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WideToTextTable,
    ::testing::Values(
        WideToTextCase{"Absent", L"", 936, ""},
        WideToTextCase{"NulFirst", std::wstring(L"\0a", 2), 936, ""},
        WideToTextCase{"StopsAtFirstNul", std::wstring(L"a\0b", 3), 936, "61"},
        WideToTextCase{"Unterminated", L"\x6CE8\x91CA", 936, "D7 A2 CA CD"},
        WideToTextCase{"Terminated", std::wstring(L"\x6CE8\x91CA\0", 3), 936, "D7 A2 CA CD"},
        // 한 (U+D55C) has no GBK form and no best fit: one question mark, no error.
        WideToTextCase{"HangulBecomesQuestionMark", L"a\xD55C" L"b", 936, "61 3F 62"},
        WideToTextCase{"Utf8", L"\x6CE8\x91CA", 65001, "E6 B3 A8 E9 87 8A"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WideToText, RoundTripOfChineseFileName) {
    const Text name = GbkText(L"注释.txt");
    EXPECT_EQ(WideToText(TextToWide(name), 936), name);
}

// A trail byte of 0x5C must survive both directions (淺 is GBK 9C 5C).
TEST(WideToText, RoundTripOfTrailByteBackslash) {
    const Text name = GbkText(L"D:\\淺\\");
    EXPECT_EQ(HexOf(name.Bytes()), "44 3A 5C 9C 5C 5C");
    EXPECT_EQ(WideToText(TextToWide(name), 936), name);
}

TEST(Text, ComparesBytesAsUnsigned) {
    EXPECT_LT(Text("a"), Text("\xD7"));
    EXPECT_LT(Text("ab"), Text("abc"));
    EXPECT_EQ(Text(), Text(""));
    EXPECT_EQ((Text() + Text()).Size(), 0u);
}

}  // namespace
