#include <gtest/gtest.h>

#include <string>

#include "text/PathText.h"

namespace {

// 淺 is 9C 5C in code page 936, whose trail byte a byte-wise rule would take for a separator;
// in UTF-16 it is one unit, U+6DFA.
const std::wstring kQian = L"淺";

// Every backslash rule of the program, on one table.
struct PathCase {
    const char* name;
    std::wstring path;
    std::size_t lastBackslash;
    bool endsWithBackslash;
    std::wstring beforeLastBackslash;
    std::wstring lastComponent;
    std::wstring parentFolder;
};
void PrintTo(const PathCase& c, std::ostream* out) { *out << c.name; }

class PathTable : public ::testing::TestWithParam<PathCase> {};

TEST_P(PathTable, FindsBackslashCharacters) {
    const PathCase& c = GetParam();
    const WideText path(c.path);
    EXPECT_EQ(FindLastBackslash(path), c.lastBackslash);
    EXPECT_EQ(EndsWithBackslash(path), c.endsWithBackslash);
    EXPECT_EQ(WithoutTrailingBackslash(path).units,
              c.endsWithBackslash ? c.path.substr(0, c.path.size() - 1) : c.path);
    EXPECT_EQ(BeforeLastBackslash(path).units, c.beforeLastBackslash);
    EXPECT_EQ(LastComponent(path).units, c.lastComponent);
    EXPECT_EQ(ParentFolder(path).units, c.parentFolder);
}

constexpr std::size_t kNone = std::wstring::npos;

INSTANTIATE_TEST_SUITE_P(
    Cases, PathTable,
    ::testing::Values(
        PathCase{"Empty", L"", kNone, false, L"", L"", L""},
        PathCase{"Ascii", L"a\\b\\", 3, true, L"a\\b", L"b", L"a\\"},
        PathCase{"TrailByteOnly", kQian, kNone, false, L"", kQian, L""},
        PathCase{"TrailByteThenBackslash", kQian + L"\\", 1, true, kQian, kQian, L""},
        PathCase{"BackslashThenTrailByte", L"D:\\" + kQian, 2, false, L"D:", kQian, L"D:\\"},
        PathCase{"OrdinaryChinese", L"工作\\报告", 2, false, L"工作", L"报告", L"工作\\"},
        // Characters that lead nothing in code page 936 (U+0080, U+00FF): the backslash after
        // them is one.
        PathCase{"NotLeadBytes", L"\x80\\\xFF\\", 3, true, L"\x80\\\xFF", L"\xFF", L"\x80\\"},
        // A high surrogate cut off at the end stands alone; nothing is read past the text.
        PathCase{"LoneLeadAtEnd", L"a\\\xD83D", 1, false, L"a", L"\xD83D", L"a\\"},
        PathCase{"FolderOfExecutable", L"C:\\Tools\\Packer\\pack.exe", 15, false, L"C:\\Tools\\Packer", L"pack.exe",
                 L"C:\\Tools\\Packer\\"},
        PathCase{"FileInDriveRoot", L"C:\\pack.exe", 2, false, L"C:", L"pack.exe", L"C:\\"},
        PathCase{"TrailingBackslash", L"C:\\Tools\\", 8, true, L"C:\\Tools", L"Tools", L"C:\\"},
        PathCase{"NoBackslash", L"pack.exe", kNone, false, L"", L"pack.exe", L""},
        PathCase{"DriveRoot", L"C:\\", 2, true, L"C:", L"C:", L""},
        PathCase{"TrailByteBackslashInName", L"C:\\Tools\\" + kQian + L".exe", 8, false, L"C:\\Tools",
                 kQian + L".exe", L"C:\\Tools\\"},
        PathCase{"TrailByteBackslashInFolder", L"C:\\" + kQian + L"\\pack.exe", 4, false, L"C:\\" + kQian,
                 L"pack.exe", L"C:\\" + kQian + L"\\"},
        // A character beyond the basic plane is two units, neither of them a backslash.
        PathCase{"SurrogatePair", L"C:\\😀\\a.txt", 5, false, L"C:\\😀", L"a.txt", L"C:\\😀\\"},
        PathCase{"Share", L"\\\\server\\share\\a.txt", 14, false, L"\\\\server\\share", L"a.txt",
                 L"\\\\server\\share\\"}),
    [](const auto& info) { return std::string(info.param.name); });

struct RootCase {
    const char* name;
    std::wstring path;
    bool root;
};
void PrintTo(const RootCase& c, std::ostream* out) { *out << c.name; }

class RootTable : public ::testing::TestWithParam<RootCase> {};

TEST_P(RootTable, TellsRootsFromItems) { EXPECT_EQ(IsRootPath(WideText(GetParam().path)), GetParam().root); }

INSTANTIATE_TEST_SUITE_P(
    Cases, RootTable,
    ::testing::Values(RootCase{"Empty", L"", true}, RootCase{"CurrentDriveRoot", L"\\", true},
                      RootCase{"Drive", L"E:", true}, RootCase{"DriveRoot", L"E:\\", true},
                      RootCase{"DriveRootLowerCase", L"e:\\\\", true}, RootCase{"Share", L"\\\\server\\share", true},
                      RootCase{"ShareRoot", L"\\\\server\\share\\", true}, RootCase{"ServerAlone", L"\\\\server", true},
                      RootCase{"LongDriveRoot", L"\\\\?\\C:\\", true}, RootCase{"DeviceDrive", L"\\\\.\\C:", true},
                      RootCase{"LongShareRoot", L"\\\\?\\UNC\\server\\share\\", true},
                      RootCase{"FolderOnDrive", L"E:\\Report", false}, RootCase{"FolderOnShare", L"\\\\server\\share\\a", false},
                      RootCase{"LongFolder", L"\\\\?\\C:\\a", false}, RootCase{"LongShareFolder", L"\\\\?\\UNC\\s\\share\\a", false},
                      RootCase{"FolderFromCurrentDriveRoot", L"\\Work", false}, RootCase{"Relative", L"Report", false},
                      RootCase{"RelativeTwoLevels", L"Work\\Report\\", false},
                      // "E:" followed by 淺, whose trail byte in code page 936 is 5C: no "E:\".
                      RootCase{"TrailByteAfterDrive", L"E:" + kQian, false}),
    [](const auto& info) { return std::string(info.param.name); });

struct WideCase {
    const char* name;
    std::wstring path;
    std::wstring expected;
};
void PrintTo(const WideCase& c, std::ostream* out) { *out << c.name; }

class WidePathTable : public ::testing::TestWithParam<WideCase> {};

TEST_P(WidePathTable, LongFullPathsTakeTheLongForm) {
    const WideText wide = WidePathForCall(WideText(GetParam().path));
    EXPECT_EQ(wide.Data() ? std::wstring(wide.Data()) : std::wstring(), GetParam().expected);
}

const std::wstring kLong(300, L'x');

INSTANTIATE_TEST_SUITE_P(
    Cases, WidePathTable,
    ::testing::Values(WideCase{"Short", L"C:\\a", L"C:\\a"},
                      WideCase{"LongDrivePath", L"C:\\" + kLong, L"\\\\?\\C:\\" + kLong},
                      WideCase{"LongSharePath", L"\\\\s\\share\\" + kLong, L"\\\\?\\UNC\\s\\share\\" + kLong},
                      WideCase{"AlreadyLongForm", L"\\\\?\\C:\\" + kLong, L"\\\\?\\C:\\" + kLong},
                      WideCase{"LongRelativeLeftAlone", kLong, kLong},
                      WideCase{"LongWithDotsLeftAlone", L"C:\\a\\..\\" + kLong, L"C:\\a\\..\\" + kLong},
                      // 200 characters of two bytes each in code page 936 are 200 units: short to a
                      // wide call.
                      WideCase{"ManyBytesFewUnits", L"C:\\" + std::wstring(200, L'\x6CE8'), L"C:\\" + std::wstring(200, L'\x6CE8')},
                      WideCase{"Empty", L"", L""}),
    [](const auto& info) { return std::string(info.param.name); });

// Whether a path is a folder or lies in it: by whole components, ignoring case, whatever
// trailing backslashes either has.
TEST(IsWithinFolder, ComparesWholeComponentsIgnoringCase) {
    const WideText item{L"D:\\Work\\Report"};
    EXPECT_TRUE(IsWithinFolder(WideText{L"D:\\Work\\Report"}, item));
    EXPECT_TRUE(IsWithinFolder(WideText{L"D:\\Work\\Report\\"}, item));
    EXPECT_TRUE(IsWithinFolder(WideText{L"d:\\work\\REPORT\\a.txt"}, item));
    EXPECT_TRUE(IsWithinFolder(WideText{L"D:\\Work\\Report\\sub\\"}, WideText{L"D:\\Work\\Report\\"}));
    EXPECT_FALSE(IsWithinFolder(WideText{L"D:\\Work\\Report 2"}, item));
    EXPECT_FALSE(IsWithinFolder(WideText{L"D:\\Work\\Repor"}, item));
    EXPECT_FALSE(IsWithinFolder(WideText{L"D:\\Work"}, item));
    EXPECT_FALSE(IsWithinFolder(WideText{L"E:\\Work\\Report\\a.txt"}, item));
}

}  // namespace
