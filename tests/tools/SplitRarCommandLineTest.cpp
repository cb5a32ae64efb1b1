#include "rarargs/SplitRarCommandLine.h"

#include <gtest/gtest.h>

#include "RarLineCases.h"

namespace {

using Items = std::vector<std::wstring>;

class SplitArguments : public ::testing::TestWithParam<RarLineCase> {};

TEST_P(SplitArguments, AsRarExeSplitsThem) {
    const auto& c = GetParam();
    Items expected = {L"Rar.exe"};
    expected.insert(expected.end(), c.expected.begin(), c.expected.end());
    EXPECT_EQ(SplitRarCommandLine(L"Rar.exe " + c.arguments), expected);
}

INSTANTIATE_TEST_SUITE_P(RarLines, SplitArguments, ::testing::ValuesIn(RarLineCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// The program path is split by the same rules as every other item.
TEST(SplitRarCommandLine, ProgramPathFollowsTheSameRules) {
    EXPECT_EQ(SplitRarCommandLine(L"\"C:\\Program Files\\Rar.exe\" a"), (Items{L"C:\\Program Files\\Rar.exe", L"a"}));
    EXPECT_EQ(SplitRarCommandLine(L"  C:\\data\\Rar.exe\ta"), (Items{L"C:\\data\\Rar.exe", L"a"}));
    EXPECT_EQ(SplitRarCommandLine(L"C:\\my\" \"dir\\Rar.exe"), (Items{L"C:\\my dir\\Rar.exe"}));
}

TEST(SplitRarCommandLine, BlankLineHasNoItems) {
    EXPECT_TRUE(SplitRarCommandLine(L"").empty());
    EXPECT_TRUE(SplitRarCommandLine(L" \t  ").empty());
}

}  // namespace
