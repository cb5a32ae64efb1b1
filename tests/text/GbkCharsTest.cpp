#include <gtest/gtest.h>

#include <string>

#include "support/Gbk.h"
#include "text/GbkChars.h"

namespace {

// 淺 is GBK 9C 5C: byte-wise it holds a backslash, character-wise it does not.
const std::string kQian = "\x9C\x5C";

struct CharsCase {
    const char* name;
    std::string text;
    std::size_t lastBackslash;
    bool endsWithBackslash;
};

void PrintTo(const CharsCase& c, std::ostream* out) { *out << c.name; }

class GbkCharsTable : public ::testing::TestWithParam<CharsCase> {};

TEST_P(GbkCharsTable, FindsBackslashCharacters) {
    const auto& c = GetParam();
    EXPECT_EQ(FindLastBackslash(Text(c.text)), c.lastBackslash);
    EXPECT_EQ(EndsWithBackslash(Text(c.text)), c.endsWithBackslash);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GbkCharsTable,
    ::testing::Values(
        CharsCase{"Empty", "", kNoGbkChar, false},
        CharsCase{"Ascii", "a\\b\\", 3, true},
        CharsCase{"TrailByteOnly", kQian, kNoGbkChar, false},
        CharsCase{"TrailByteThenBackslash", kQian + "\\", 2, true},
        CharsCase{"BackslashThenTrailByte", "D:\\" + kQian, 2, false},
        CharsCase{"OrdinaryChinese", Gbk(u8"工作\\报告").Bytes(), 4, false},
        // 0x80 and 0xFF lead nothing: the backslash after them is one.
        CharsCase{"NotLeadBytes", "\x80\\\xFF\\", 3, true},
        // A lead byte cut off at the end stands alone; nothing is read past the text.
        CharsCase{"LoneLeadAtEnd", "a\\\x9C", 1, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ContainsAtCharStart, MatchesOnlyWholeCharacters) {
    EXPECT_TRUE(ContainsAtCharStart(Text("notes.old"), Text(".old")));
    EXPECT_TRUE(ContainsAtCharStart(Text(kQian + ".old"), Text(".old")));
    EXPECT_TRUE(ContainsAtCharStart(Text(kQian), Text(kQian)));
    EXPECT_FALSE(ContainsAtCharStart(Text(kQian), Text("\\")));
    EXPECT_FALSE(ContainsAtCharStart(Text("notes.OLD"), Text(".old")));  // case counts
    EXPECT_FALSE(ContainsAtCharStart(Text("notes"), Text(".old")));
    EXPECT_FALSE(ContainsAtCharStart(Text(""), Text(".old")));
}

}  // namespace
