#include <gtest/gtest.h>

#include <string>

#include "support/FileBytes.h"
#include "support/Gbk.h"
#include "text/CodePage.h"
#include "text/GbkChars.h"
#include "text/PathText.h"

namespace {

std::string HexOf(const std::string& bytes) { return Hex(BytesOf(bytes)); }

// 淺 is GBK 9C 5C: its trail byte is no separator.
const std::string kQian = "\x9C\x5C";

// Every backslash rule of the program, on one table.
struct PathCase {
    const char* name;
    std::string path;
    std::size_t lastBackslash;
    bool endsWithBackslash;
    std::string beforeLastBackslash;
    std::string lastComponent;
    std::string parentFolder;
};
void PrintTo(const PathCase& c, std::ostream* out) { *out << c.name; }

class PathTable : public ::testing::TestWithParam<PathCase> {};

TEST_P(PathTable, FindsBackslashCharacters) {
    const PathCase& c = GetParam();
    const Text path(c.path);
    EXPECT_EQ(FindLastBackslash(path), c.lastBackslash);
    EXPECT_EQ(EndsWithBackslash(path), c.endsWithBackslash);
    EXPECT_EQ(HexOf(WithoutTrailingBackslash(path).Bytes()),
              HexOf(c.endsWithBackslash ? c.path.substr(0, c.path.size() - 1) : c.path));
    EXPECT_EQ(HexOf(BeforeLastBackslash(path).Bytes()), HexOf(c.beforeLastBackslash));
    EXPECT_EQ(HexOf(LastComponent(path).Bytes()), HexOf(c.lastComponent));
    EXPECT_EQ(HexOf(ParentFolder(path).Bytes()), HexOf(c.parentFolder));
}

const std::string kGongZuo = "\xB9\xA4\xD7\xF7";  // 工作
const std::string kBaoGao = "\xB1\xA8\xB8\xE6";   // 报告

INSTANTIATE_TEST_SUITE_P(
    Cases, PathTable,
    ::testing::Values(
        PathCase{"Empty", "", kNoGbkChar, false, "", "", ""},
        PathCase{"Ascii", "a\\b\\", 3, true, "a\\b", "b", "a\\"},
        PathCase{"TrailByteOnly", kQian, kNoGbkChar, false, "", kQian, ""},
        PathCase{"TrailByteThenBackslash", kQian + "\\", 2, true, kQian, kQian, ""},
        PathCase{"BackslashThenTrailByte", "D:\\" + kQian, 2, false, "D:", kQian, "D:\\"},
        PathCase{"OrdinaryChinese", kGongZuo + "\\" + kBaoGao, 4, false, kGongZuo, kBaoGao, kGongZuo + "\\"},
        // 0x80 and 0xFF lead nothing: the backslash after them is one.
        PathCase{"NotLeadBytes", "\x80\\\xFF\\", 3, true, "\x80\\\xFF", "\xFF", "\x80\\"},
        // A lead byte cut off at the end stands alone; nothing is read past the text.
        PathCase{"LoneLeadAtEnd", "a\\\x9C", 1, false, "a", "\x9C", "a\\"},
        PathCase{"FolderOfExecutable", "C:\\Tools\\Packer\\pack.exe", 15, false, "C:\\Tools\\Packer", "pack.exe",
                 "C:\\Tools\\Packer\\"},
        PathCase{"FileInDriveRoot", "C:\\pack.exe", 2, false, "C:", "pack.exe", "C:\\"},
        PathCase{"TrailingBackslash", "C:\\Tools\\", 8, true, "C:\\Tools", "Tools", "C:\\"},
        PathCase{"NoBackslash", "pack.exe", kNoGbkChar, false, "", "pack.exe", ""},
        PathCase{"DriveRoot", "C:\\", 2, true, "C:", "C:", ""},
        // 淺 is GBK 9C 5C: its trail byte is not the folder's end.
        PathCase{"TrailByteBackslashInName", "C:\\Tools\\" + kQian + ".exe", 8, false, "C:\\Tools", kQian + ".exe",
                 "C:\\Tools\\"},
        PathCase{"TrailByteBackslashInFolder", "C:\\" + kQian + "\\pack.exe", 5, false, "C:\\" + kQian, "pack.exe",
                 "C:\\" + kQian + "\\"},
        PathCase{"Share", "\\\\server\\share\\a.txt", 14, false, "\\\\server\\share", "a.txt",
                 "\\\\server\\share\\"}),
    [](const auto& info) { return std::string(info.param.name); });

struct RootCase {
    const char* name;
    std::string path;
    bool root;
};
void PrintTo(const RootCase& c, std::ostream* out) { *out << c.name; }

class RootTable : public ::testing::TestWithParam<RootCase> {};

// The program asks it of a UTF-16 path; the code page 936 form must agree.
TEST_P(RootTable, TellsRootsFromItems) {
    EXPECT_EQ(IsRootPath(Text(GetParam().path)), GetParam().root);
    EXPECT_EQ(IsRootPath(TextToWide(Text(GetParam().path))), GetParam().root);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RootTable,
    ::testing::Values(RootCase{"Empty", "", true}, RootCase{"CurrentDriveRoot", "\\", true},
                      RootCase{"Drive", "E:", true}, RootCase{"DriveRoot", "E:\\", true},
                      RootCase{"DriveRootLowerCase", "e:\\\\", true}, RootCase{"Share", "\\\\server\\share", true},
                      RootCase{"ShareRoot", "\\\\server\\share\\", true}, RootCase{"ServerAlone", "\\\\server", true},
                      RootCase{"LongDriveRoot", "\\\\?\\C:\\", true}, RootCase{"DeviceDrive", "\\\\.\\C:", true},
                      RootCase{"LongShareRoot", "\\\\?\\UNC\\server\\share\\", true},
                      RootCase{"FolderOnDrive", "E:\\Report", false}, RootCase{"FolderOnShare", "\\\\server\\share\\a", false},
                      RootCase{"LongFolder", "\\\\?\\C:\\a", false}, RootCase{"LongShareFolder", "\\\\?\\UNC\\s\\share\\a", false},
                      RootCase{"FolderFromCurrentDriveRoot", "\\Work", false}, RootCase{"Relative", "Report", false},
                      RootCase{"RelativeTwoLevels", "Work\\Report\\", false},
                      // "E:" followed by 淺: a trail byte 5C must not read as "E:\".
                      RootCase{"TrailByteAfterDrive", "E:" + kQian, false}),
    [](const auto& info) { return std::string(info.param.name); });

struct WideCase {
    const char* name;
    std::string path;
    std::wstring expected;
};
void PrintTo(const WideCase& c, std::ostream* out) { *out << c.name; }

class WidePathTable : public ::testing::TestWithParam<WideCase> {};

TEST_P(WidePathTable, LongFullPathsTakeTheLongForm) {
    const WideText wide = WidePathForCall(TextToWide(Text(GetParam().path)));
    EXPECT_EQ(wide.Data() ? std::wstring(wide.Data()) : std::wstring(), GetParam().expected);
}

const std::string kLong(300, 'x');
const std::wstring kLongWide(300, L'x');

INSTANTIATE_TEST_SUITE_P(
    Cases, WidePathTable,
    ::testing::Values(WideCase{"Short", "C:\\a", L"C:\\a"},
                      WideCase{"LongDrivePath", "C:\\" + kLong, L"\\\\?\\C:\\" + kLongWide},
                      WideCase{"LongSharePath", "\\\\s\\share\\" + kLong, L"\\\\?\\UNC\\s\\share\\" + kLongWide},
                      WideCase{"AlreadyLongForm", "\\\\?\\C:\\" + kLong, L"\\\\?\\C:\\" + kLongWide},
                      WideCase{"LongRelativeLeftAlone", kLong, kLongWide},
                      WideCase{"LongWithDotsLeftAlone", "C:\\a\\..\\" + kLong, L"C:\\a\\..\\" + kLongWide},
                      // 200 two-byte characters are 400 bytes but 200 units: short to a wide call.
                      WideCase{"ManyBytesFewUnits", "C:\\" + [] { std::string s; for (int i = 0; i < 200; ++i) s += "\xD7\xA2"; return s; }(),
                               L"C:\\" + std::wstring(200, L'\x6CE8')},
                      WideCase{"Empty", "", L""}),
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
