#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "cpuinfo/ComText.h"
#include "support/FileBytes.h"
#include "support/Gbk.h"

namespace {

TEST(TextToBstr, EmptyTextGivesNullBstr) {
    EXPECT_EQ(TextToBstr(Text()).get(), nullptr);
}

TEST(TextToBstr, HoldsTheUtf16FormWithItsLength) {
    const UniqueBstr chinese = TextToBstr(Text(StringOf(GbkBytes(L"root\\注释"))));
    ASSERT_NE(chinese.get(), nullptr);
    EXPECT_EQ(std::wstring(chinese.get(), SysStringLen(chinese.get())), L"root\\注释");

    // Sixteen spaces make the 32-byte block that serves the getters as VARIANT storage.
    const UniqueBstr spaces = TextToBstr(Text("                "));
    ASSERT_EQ(SysStringByteLen(spaces.get()), 32u);
    EXPECT_EQ(std::memcmp(spaces.get(), std::wstring(16, L' ').data(), 32), 0);
}

struct GuidCase {
    const char* name;
    GUID (*parse)(const Text&);
    const char* text;
    GUID expected;
};

void PrintTo(const GuidCase& c, std::ostream* out) { *out << c.name; }

class GuidFromText : public ::testing::TestWithParam<GuidCase> {};

TEST_P(GuidFromText, Parses) {
    const GuidCase& c = GetParam();
    EXPECT_TRUE(IsEqualGUID(c.parse(Text(c.text)), c.expected));
}

constexpr GUID kWbemLocator{0x4590f811, 0x1d3a, 0x11d0, {0x89, 0x1f, 0x00, 0xaa, 0x00, 0x4b, 0x2e, 0x24}};
constexpr GUID kIWbemLocator{0xdc12a687, 0x737f, 0x11cf, {0x88, 0x4d, 0x00, 0xaa, 0x00, 0x4b, 0x2e, 0x24}};
constexpr GUID kZero{};

INSTANTIATE_TEST_SUITE_P(
    Cases, GuidFromText,
    ::testing::Values(
        GuidCase{"LocatorClass", ClsidFromText, "{4590f811-1d3a-11d0-891f-00aa004b2e24}", kWbemLocator},
        GuidCase{"LocatorInterface", IidFromText, "{dc12a687-737f-11cf-884d-00aa004b2e24}", kIWbemLocator},
        GuidCase{"ClassFromGarbageIsZero", ClsidFromText, "not a guid", kZero},
        GuidCase{"InterfaceFromEmptyIsZero", IidFromText, "", kZero}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
