// The text made for a password or a name's {随机}: as long as asked, of the characters no
// reader mistakes, each as likely as the next whatever bytes the source gives, and new each
// time from the system's source.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cwctype>
#include <memory>
#include <map>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "job/item/RandomText.h"
#include "support/Gbk.h"

namespace {

// A source that hands out the given bytes one after another, over and over.
RandomBytes Repeating(std::vector<std::uint8_t> bytes) {
    auto next = std::make_shared<std::size_t>(0);
    return [bytes, next](std::span<std::uint8_t> out) {
        for (std::uint8_t& byte : out) byte = bytes[(*next)++ % bytes.size()];
        return true;
    };
}

std::vector<std::uint8_t> EveryByte() {
    std::vector<std::uint8_t> bytes(256);
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(i);
    return bytes;
}

TEST(UnmistakableCharacters, AreDigitsAndLettersLessTheLookalikes) {
    const std::wstring characters = kUnmistakableCharacters;
    EXPECT_EQ(characters.size(), 56u);
    EXPECT_EQ(std::set<wchar_t>(characters.begin(), characters.end()).size(), characters.size());
    for (const wchar_t c : characters) EXPECT_TRUE(std::iswalnum(c) && c < 0x80) << Utf8Of(std::wstring(1, c));
    for (const wchar_t lookalike : std::wstring(L"0Oo1lI"))
        EXPECT_EQ(characters.find(lookalike), std::wstring::npos) << Utf8Of(std::wstring(1, lookalike));
}

// Every byte once: the 224 below 4 × 56 give each character exactly four times, and the 32
// above, which would favour the first 32 characters, give none.
TEST(RandomText, GivesEveryCharacterEquallyOften) {
    const std::optional<WideText> text = RandomText(224, Repeating(EveryByte()));
    ASSERT_TRUE(text);
    std::map<wchar_t, int> counts;
    for (const wchar_t c : text->units) ++counts[c];
    EXPECT_EQ(counts.size(), 56u);
    for (const auto& [c, count] : counts) EXPECT_EQ(count, 4) << Utf8Of(std::wstring(1, c));
}

TEST(RandomText, MapsBytesByTheirRemainderAndDropsTheTop) {
    // 0 → '2', 55 → 'z', 56 → '2' again, 223 → 'z'; 224 and 255 are dropped.
    const std::optional<WideText> text = RandomText(5, Repeating({224, 0, 255, 55, 56, 223, 8}));
    ASSERT_TRUE(text);
    EXPECT_EQ(text->units, L"2z2zA");
}

TEST(RandomText, GivesNothingFromASourceThatFails) {
    EXPECT_FALSE(RandomText(8, [](std::span<std::uint8_t>) { return false; }));
    // Only bytes that are dropped: a broken source, not an endless wait.
    EXPECT_FALSE(RandomText(8, Repeating({0xFF})));
}

TEST(RandomText, FromTheSystemIsAsLongAsAskedAndNewEachTime) {
    std::set<std::wstring> seen;
    for (const std::size_t length : {6u, 8u, 12u, 32u}) {
        for (int i = 0; i < 20; ++i) {
            const std::optional<WideText> text = RandomText(length);
            ASSERT_TRUE(text);
            EXPECT_EQ(text->units.size(), length);
            EXPECT_EQ(text->units.find_first_not_of(kUnmistakableCharacters), std::wstring::npos)
                << Utf8Of(text->units);
            seen.insert(text->units);
        }
    }
    // 80 texts of at least 6 characters: two alike would be a chance of one in hundreds of
    // thousands.
    EXPECT_EQ(seen.size(), 80u);
}

// A source that gave the same bytes each time would pass every test above but this one:
// the characters of many texts together are spread over all 56.
TEST(RandomText, FromTheSystemUsesEveryCharacter) {
    std::map<wchar_t, int> counts;
    for (int i = 0; i < 200; ++i)
        for (const wchar_t c : RandomText(32).value_or(WideText{}).units) ++counts[c];
    EXPECT_EQ(counts.size(), 56u);
    // 6400 characters, about 114 each: fewer than half of that or more than twice is a fault.
    for (const auto& [c, count] : counts) {
        EXPECT_GT(count, 57) << Utf8Of(std::wstring(1, c));
        EXPECT_LT(count, 228) << Utf8Of(std::wstring(1, c));
    }
}

}  // namespace
