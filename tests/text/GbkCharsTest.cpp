#include <gtest/gtest.h>

#include <string>

#include "text/GbkChars.h"

namespace {

// 淺 is GBK 9C 5C: byte-wise it holds a backslash, character-wise it does not.
const std::string kQian = "\x9C\x5C";

TEST(NextGbkChar, StepsOverWholeCharacters) {
    const Text text("a" + kQian + "\x80\xFF\x9C");
    EXPECT_EQ(NextGbkChar(text, 0), 1u);   // ASCII
    EXPECT_EQ(NextGbkChar(text, 1), 3u);   // 淺, trail byte 5C included
    EXPECT_EQ(NextGbkChar(text, 3), 4u);   // 0x80 leads nothing
    EXPECT_EQ(NextGbkChar(text, 4), 5u);   // nor does 0xFF
    EXPECT_EQ(NextGbkChar(text, 5), 6u);   // a lead byte cut off at the end stands alone
    EXPECT_EQ(NextGbkChar(text, 6), 6u);   // nothing is read past the text
}


}  // namespace
