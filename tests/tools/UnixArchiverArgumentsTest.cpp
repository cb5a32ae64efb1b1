#include "rarbridge/UnixArchiverArguments.h"

#include <gtest/gtest.h>

namespace {

// Wine maps drive Z: to the Unix root, so Z:\tmp is /tmp on every machine the tests run on.
struct ArgumentsCase {
    const char* name;
    std::vector<std::wstring> arguments;
    std::vector<std::string> expected;  // UTF-8
};

void PrintTo(const ArgumentsCase& c, std::ostream* out) { *out << c.name; }

class UnixArchiverArgumentsTable : public ::testing::TestWithParam<ArgumentsCase> {};

TEST_P(UnixArchiverArgumentsTable, MapsOnlyWindowsPaths) {
    const auto& c = GetParam();
    EXPECT_EQ(UnixArchiverArguments(c.arguments), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Arguments, UnixArchiverArgumentsTable,
    ::testing::Values(
        ArgumentsCase{"DrivePaths", {L"a", L"Z:\\tmp\\out.rar", L"z:/tmp/a b.txt"},
                      {"a", "/tmp/out.rar", "/tmp/a b.txt"}},
        ArgumentsCase{"TrailingBackslashStays", {L"Z:\\tmp\\"}, {"/tmp/"}},
        ArgumentsCase{"UncForm", {L"\\\\?\\Z:\\tmp\\x.rar"}, {"/tmp/x.rar"}},
        // 注释.txt: the Unix path comes back in UTF-8.
        ArgumentsCase{"CommentSwitchPath", {L"-zZ:\\tmp\\\x6CE8\x91CA.txt", L"-ZZ:\\tmp\\c.txt"},
                      {"-z/tmp/\xE6\xB3\xA8\xE9\x87\x8A.txt", "-Z/tmp/c.txt"}},
        ArgumentsCase{"RelativeCommentPathStays", {L"-zdata\\c.txt"}, {"-zdata\\c.txt"}},
        // A password may look like a path; other switches are never touched.
        ArgumentsCase{"OtherSwitchesStay", {L"-hpZ:\\tmp", L"-ep1", L"-mt8", L"-hpa b\"c"},
                      {"-hpZ:\\tmp", "-ep1", "-mt8", "-hpa b\"c"}},
        ArgumentsCase{"RelativeAndLoneWordsStay", {L"c", L"sub\\f.txt", L"\x6587\x4EF6.txt"},
                      {"c", "sub\\f.txt", "\xE6\x96\x87\xE4\xBB\xB6.txt"}},
        // Wine cannot map a path whose folder is missing: the archiver gets it as it was.
        ArgumentsCase{"UnmappablePathStays", {L"Z:\\no-such-folder-7f3a\\f.txt"}, {"Z:\\no-such-folder-7f3a\\f.txt"}},
        // The Linux archiver reads only "/" as a separator in a mask.
        ArgumentsCase{"ExclusionMaskSeparators", {L"-x*\\Thumbs.db", L"-X*\\sub\\", L"-x*.tmp"},
                      {"-x*/Thumbs.db", "-X*/sub/", "-x*.tmp"}},
        ArgumentsCase{"ExclusionMaskWholePath", {L"-xZ:\\tmp\\a.txt"}, {"-x/tmp/a.txt"}},
        // A list file's path maps as the item's; a relative one stays.
        ArgumentsCase{"ExclusionListFilePath", {L"-x@Z:\\tmp\\a.lst", L"-X@Z:\\tmp\\b.lst", L"-x@list\\a.txt"},
                      {"-x@/tmp/a.lst", "-X@/tmp/b.lst", "-x@list\\a.txt"}},
        ArgumentsCase{"NoSwitchesAfterDoubleDash", {L"--", L"-zZ:\\tmp\\c.txt", L"Z:\\tmp\\x"},
                      {"--", "-zZ:\\tmp\\c.txt", "/tmp/x"}},
        ArgumentsCase{"ListFilePath", {L"@Z:\\tmp\\list.lst", L"@list.lst"}, {"@/tmp/list.lst", "@list.lst"}},
        ArgumentsCase{"Nothing", {}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// Where a list file's path starts: behind "@", or behind "-x@" in either case.
TEST(ListFileAt, FindsTheListsOfItemsAndOfExclusions) {
    EXPECT_EQ(ListFileAt(L"@Z:\\a.lst"), 1u);
    EXPECT_EQ(ListFileAt(L"-x@Z:\\a.lst"), 3u);
    EXPECT_EQ(ListFileAt(L"-X@a.lst"), 3u);
    EXPECT_EQ(ListFileAt(L"@"), 0u);
    EXPECT_EQ(ListFileAt(L"-x@"), 0u);
    EXPECT_EQ(ListFileAt(L"-x*.tmp"), 0u);
    EXPECT_EQ(ListFileAt(L"Z:\\@a"), 0u);
}

}  // namespace
