// The character rules of src/text, each a table: the blank rules side by side (they differ on
// purpose, and a unit that one takes and another does not is the point of each row), the
// digits, and the comparison of names as Windows makes it.
#include <gtest/gtest.h>

#include <cstdio>
#include <ostream>
#include <string>
#include <string_view>

#include "text/AsciiLetters.h"
#include "text/Blank.h"
#include "text/Digits.h"
#include "text/SameIgnoringCase.h"

namespace {

// A test's name in ctest shows its units as U+XXXX: most of them print as nothing.
std::string Units(std::wstring_view text) {
    std::string shown;
    for (const wchar_t unit : text) {
        char code[8];
        std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(unit));
        if (!shown.empty()) shown += ' ';
        shown += code;
    }
    return shown.empty() ? "empty" : shown;
}

struct BlankCase {
    wchar_t unit;
    bool ini, typed, spaceBar, orLineEnd;
};
void PrintTo(const BlankCase& c, std::ostream* out) { *out << Units(std::wstring_view(&c.unit, 1)); }

class BlankRules : public ::testing::TestWithParam<BlankCase> {};

TEST_P(BlankRules, TakeTheirOwnUnits) {
    const BlankCase& c = GetParam();
    EXPECT_EQ(IsIniBlank(c.unit), c.ini);
    EXPECT_EQ(IsTypedBlank(c.unit), c.typed);
    EXPECT_EQ(IsSpaceBarBlank(c.unit), c.spaceBar);
    if (c.unit < 0x80) {
        EXPECT_EQ(IsBlankOrLineEnd(static_cast<char>(c.unit)), c.orLineEnd);
    }
}

INSTANTIATE_TEST_SUITE_P(Units, BlankRules,
                         ::testing::Values(
                             //         unit       INI    typed  space  or line end
                             BlankCase{L' ', true, true, true, true},
                             BlankCase{L'\t', true, true, false, true},
                             BlankCase{L'\v', true, false, false, false},
                             BlankCase{L'\f', true, false, false, false},
                             BlankCase{L'\r', false, false, false, true},
                             BlankCase{L'\n', false, false, false, true},
                             BlankCase{L'\u3000', false, true, true, false},   // ideographic space
                             BlankCase{L'\u00A0', false, false, false, false}, // no-break space
                             BlankCase{L'\0', false, false, false, false},
                             BlankCase{L'a', false, false, false, false}));

// A code page 936 byte whose value as a signed char is negative is no blank of the ASCII rule.
TEST(BlankRules, HighBytesAreNoBlanks) {
    for (int byte = 0x80; byte <= 0xFF; ++byte) EXPECT_FALSE(IsBlankOrLineEnd(static_cast<char>(byte))) << byte;
}

struct AroundCase {
    std::wstring text;
    std::wstring ini;    // WithoutBlanksAround(text, IsIniBlank)
    std::wstring typed;  // WithoutBlanksAround(text, IsTypedBlank)
};
void PrintTo(const AroundCase& c, std::ostream* out) { *out << Units(c.text); }

class WithoutBlanksAroundTest : public ::testing::TestWithParam<AroundCase> {};

TEST_P(WithoutBlanksAroundTest, DropsOnlyTheEnds) {
    const AroundCase& c = GetParam();
    EXPECT_EQ(WithoutBlanksAround(std::wstring_view(c.text), IsIniBlank), c.ini);
    EXPECT_EQ(WithoutBlanksAround(std::wstring_view(c.text), IsTypedBlank), c.typed);
}

INSTANTIATE_TEST_SUITE_P(Texts, WithoutBlanksAroundTest,
                         ::testing::Values(AroundCase{L"", L"", L""},
                                           AroundCase{L" \t ", L"", L""},
                                           AroundCase{L"  *.tmp\t", L"*.tmp", L"*.tmp"},
                                           AroundCase{L"a b", L"a b", L"a b"},  // blanks within stay
                                           AroundCase{L"\u3000*.tmp\u3000", L"\u3000*.tmp\u3000", L"*.tmp"},
                                           AroundCase{L"\v\fkey\f", L"key", L"\v\fkey\f"},
                                           AroundCase{L" \u3000 x", L"\u3000 x", L"x"}));

TEST(WithoutBlanksAroundTest, TakesBytesToo) {
    EXPECT_EQ(WithoutBlanksAround(std::string_view("\r\n 0123abcd\t\r\n"), IsBlankOrLineEnd), "0123abcd");
    EXPECT_EQ(WithoutBlanksAround(std::string_view("\r\n"), IsBlankOrLineEnd), "");
}

struct DigitCase {
    wchar_t unit;
    bool decimal, hex;
};
void PrintTo(const DigitCase& c, std::ostream* out) { *out << Units(std::wstring_view(&c.unit, 1)); }

class DigitRules : public ::testing::TestWithParam<DigitCase> {};

TEST_P(DigitRules, AreAsciiOnly) {
    EXPECT_EQ(IsDecimalDigit(GetParam().unit), GetParam().decimal);
    EXPECT_EQ(IsHexDigit(GetParam().unit), GetParam().hex);
}

INSTANTIATE_TEST_SUITE_P(Units, DigitRules,
                         ::testing::Values(DigitCase{L'0', true, true}, DigitCase{L'9', true, true},
                                           DigitCase{L'/', false, false},  // one below '0'
                                           DigitCase{L':', false, false},  // one above '9'
                                           DigitCase{L'a', false, true}, DigitCase{L'f', false, true},
                                           DigitCase{L'A', false, true}, DigitCase{L'F', false, true},
                                           DigitCase{L'g', false, false}, DigitCase{L'G', false, false},
                                           DigitCase{L'`', false, false}, DigitCase{L'@', false, false},
                                           DigitCase{L'\uFF10', false, false},  // full-width 0
                                           DigitCase{L'\u0660', false, false},  // Arabic-Indic 0
                                           DigitCase{L'\uFF41', false, false},  // full-width a
                                           DigitCase{static_cast<wchar_t>(0xFFB0), false, false}));

TEST(LowerHexDigit, WritesEachValueOnceAndLowerCase) {
    std::string digits;
    for (unsigned value = 0; value < 16; ++value) digits.push_back(LowerHexDigit(value));
    EXPECT_EQ(digits, "0123456789abcdef");
    EXPECT_EQ(LowerHexDigit(0x1Au), 'a');  // only the lowest four bits count
    EXPECT_EQ(LowerHexDigit(0xFFFFFFFFu), 'f');
}

struct LetterCase {
    wchar_t unit;
    bool letter;
    wchar_t lower;
};
void PrintTo(const LetterCase& c, std::ostream* out) { *out << Units(std::wstring_view(&c.unit, 1)); }

class AsciiLetterRules : public ::testing::TestWithParam<LetterCase> {};

TEST_P(AsciiLetterRules, FoldAToZOnly) {
    EXPECT_EQ(IsAsciiLetter(GetParam().unit), GetParam().letter);
    EXPECT_EQ(AsciiLower(GetParam().unit), GetParam().lower);
}

INSTANTIATE_TEST_SUITE_P(Units, AsciiLetterRules,
                         ::testing::Values(LetterCase{L'A', true, L'a'}, LetterCase{L'Z', true, L'z'},
                                           LetterCase{L'a', true, L'a'}, LetterCase{L'z', true, L'z'},
                                           LetterCase{L'@', false, L'@'},  // one below 'A'
                                           LetterCase{L'[', false, L'['},  // one above 'Z'
                                           LetterCase{L'`', false, L'`'}, LetterCase{L'{', false, L'{'},
                                           LetterCase{L'5', false, L'5'},
                                           LetterCase{L'\u0414', false, L'\u0414'},  // Д stays: Wine's INI reader
                                           LetterCase{L'\uFF21', false, L'\uFF21'},  // full-width A
                                           LetterCase{static_cast<wchar_t>(0xFFC1), false, static_cast<wchar_t>(0xFFC1)}));

// A code page 936 byte taken as a signed char is no letter: the archiver's console lines are
// searched for a drive byte by byte (NamedFiles.cpp).
TEST(AsciiLetterRules, HighBytesAreNoLetters) {
    for (int byte = 0x80; byte <= 0xFF; ++byte) EXPECT_FALSE(IsAsciiLetter(static_cast<char>(byte))) << byte;
}

struct SameCase {
    std::wstring a, b;
    bool same;
};
void PrintTo(const SameCase& c, std::ostream* out) { *out << Units(c.a) << " ~ " << Units(c.b); }

class SameIgnoringCaseTest : public ::testing::TestWithParam<SameCase> {};

TEST_P(SameIgnoringCaseTest, ComparesAsWindowsComparesNames) {
    EXPECT_EQ(SameIgnoringCase(GetParam().a, GetParam().b), GetParam().same);
    EXPECT_EQ(SameIgnoringCase(GetParam().b, GetParam().a), GetParam().same);
}

INSTANTIATE_TEST_SUITE_P(
    Names, SameIgnoringCaseTest,
    ::testing::Values(SameCase{L"", L"", true},
                      SameCase{L"", L"a", false},
                      SameCase{L"C:\\Tools\\packer.exe", L"c:\\tools\\PACKER.EXE", true},
                      SameCase{L"报告.part1.rar", L"报告.PART1.RAR", true},
                      SameCase{L"Дом", L"дом", true},       // beyond ASCII too, unlike the INI reader
                      SameCase{L"abc", L"abd", false},
                      SameCase{L"abc", L"abcd", false},     // a prefix is not the name
                      SameCase{L"ß", L"SS", false},         // one unit is never two
                      SameCase{L"a\u0301", L"\u00E1", false},  // composed and decomposed differ
                      SameCase{L"\uFF21", L"A", false}));   // full-width A is another letter

}  // namespace
