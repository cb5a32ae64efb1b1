#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "job/files/IsDirectory.h"
#include "job/item/ArchiveNaming.h"
#include "support/Files.h"
#include "support/Gbk.h"
#include "support/TempFolder.h"
#include "text/CodePage.h"
#include "text/PathText.h"

namespace {

// The naming rules fed from a code page 936 path, given back in code page 936: the names
// the program gives items that code page 936 holds, byte for byte.
Text FromText(WideText (*rule)(const WideText&), const Text& path) {
    return WideToText(rule(TextToWide(path)), kCodePageGbk);
}

// 淺 is GBK 9C 5C: its second byte is a backslash, the trap for byte-wise path rules.
const std::string kQian = "\x9C\x5C";

std::string Repeat(const std::string& piece, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += piece;
    return out;
}

// The item as the packing job meets it: a real file or folder, created in a TempFolder,
// or nothing at all. "%T" in a path stands for the TempFolder.
enum class Item { File, Folder, Missing };

struct OnDiskCase {
    const char* name;
    Item item;
    const char8_t* path;
    bool isDirectory;
    const char8_t* itemName;  // FolderTitle for a folder, FileNameWithoutExtension otherwise
    const char8_t* itemFolder;
    // Set on the item once made, beside what it has: a folder stays a folder whatever else
    // its attribute word says.
    DWORD attributes = 0;
};

void PrintTo(const OnDiskCase& c, std::ostream* out) { *out << c.name; }

Text InTemp(const TempFolder& temp, const char8_t* utf8) {
    std::string bytes = Gbk(utf8).Bytes();
    if (const auto at = bytes.find("%T"); at != std::string::npos) bytes.replace(at, 2, temp.Path().Bytes());
    return Text(bytes);
}

class NamingOnDisk : public ::testing::TestWithParam<OnDiskCase> {
protected:
    TempFolder temp;
};

TEST_P(NamingOnDisk, DerivesNameAndFolderOfTheItem) {
    const auto& c = GetParam();
    const Text path = InTemp(temp, c.path);
    if (c.item == Item::File) {
        ASSERT_TRUE(WriteWholeFile(path, "x"));
    } else if (c.item == Item::Folder) {
        ASSERT_TRUE(MakeFolder(path));
    }
    if (c.attributes != 0) {
        const DWORD before = GetFileAttributesW(WideOfGbk(path).c_str());
        ASSERT_TRUE(SetFileAttributesW(WideOfGbk(path).c_str(), before | c.attributes));
        // Wine keeps what it cannot map onto the Unix file in an extended attribute; a
        // file system without them would make this case test nothing.
        ASSERT_EQ(GetFileAttributesW(WideOfGbk(path).c_str()) & c.attributes, c.attributes);
    }

    EXPECT_EQ(IsDirectory(TextToWide(path)), c.isDirectory);
    // How the packing job takes the name.
    const Text itemName =
        FromText(IsDirectory(TextToWide(path)) ? FolderTitle : FileNameWithoutExtension, path);
    EXPECT_EQ(Hex(itemName.Bytes()), Hex(InTemp(temp, c.itemName).Bytes()));
    EXPECT_EQ(ParentFolder(path), InTemp(temp, c.itemFolder));

    // The wide rules, for names code page 936 cannot hold, name every other item alike.
    const WideText wide{WideOfGbk(path)};
    EXPECT_EQ(IsDirectory(wide), c.isDirectory);
    const WideText wideName = IsDirectory(wide) ? FolderTitle(wide) : FileNameWithoutExtension(wide);
    EXPECT_EQ(Utf8Of(wideName.units), Utf8Of(WideOfGbk(InTemp(temp, c.itemName))));
    EXPECT_EQ(Utf8Of(ParentFolder(wide).units), Utf8Of(WideOfGbk(InTemp(temp, c.itemFolder))));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NamingOnDisk,
    ::testing::Values(
        OnDiskCase{"File", Item::File, u8"%T\\report.docx", false, u8"report", u8"%T\\"},
        OnDiskCase{"OnlyLastExtensionGoes", Item::File, u8"%T\\backup.tar.gz", false, u8"backup.tar", u8"%T\\"},
        OnDiskCase{"FileWithoutExtension", Item::File, u8"%T\\README", false, u8"README", u8"%T\\"},
        OnDiskCase{"Folder", Item::Folder, u8"%T\\Report", true, u8"Report", u8"%T\\"},
        OnDiskCase{"FolderKeepsExtension", Item::Folder, u8"%T\\notes.old", true, u8"notes.old", u8"%T\\"},
        // A dot-named folder answers 0x12 (hidden + FILE_ATTRIBUTE_DIRECTORY) under Wine.
        OnDiskCase{"DotNamedFolder", Item::Folder, u8"%T\\.notes.old", true, u8".notes.old", u8"%T\\"},
        OnDiskCase{"DotNamedFolderOneDot", Item::Folder, u8"%T\\.config", true, u8".config", u8"%T\\"},
        OnDiskCase{"HiddenFolder", Item::Folder, u8"%T\\报告 v2.1", true, u8"报告 v2.1", u8"%T\\",
                   FILE_ATTRIBUTE_HIDDEN},
        // Wine keeps only these two of a folder's further attributes (read-only and archive it drops).
        OnDiskCase{"HiddenSystemFolder", Item::Folder, u8"%T\\报告 v2.1", true, u8"报告 v2.1", u8"%T\\",
                   FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_HIDDEN},
        // Only a file's dot ends its stem: one that starts the name keeps it whole.
        OnDiskCase{"DotNamedFile", Item::File, u8"%T\\.gitignore", false, u8".gitignore", u8"%T\\"},
        OnDiskCase{"DotNamedFileWithExtension", Item::File, u8"%T\\.env.local", false, u8".env", u8"%T\\"},
        // GetFileTitle refuses the trailing backslash; the name comes from the path.
        OnDiskCase{"FolderWithTrailingBackslash", Item::Folder, u8"%T\\Report\\", true, u8"Report", u8"%T\\"},
        OnDiskCase{"TrailByteBackslashFile", Item::File, u8"%T\\淺.txt", false, u8"淺", u8"%T\\"},
        OnDiskCase{"TrailByteBackslashFolder", Item::Folder, u8"%T\\淺", true, u8"淺", u8"%T\\"},
        OnDiskCase{"ChineseFolder", Item::Folder, u8"%T\\报告.2024", true, u8"报告.2024", u8"%T\\"},
        OnDiskCase{"NothingThere", Item::Missing, u8"%T\\gone.txt", false, u8"gone", u8"%T\\"}),
    [](const auto& info) { return std::string(info.param.name); });

// The text rules alone, on paths that name nothing.
struct TextCase {
    const char* name;
    std::string path;  // code page 936 bytes
    std::string extension;
    std::string fileName;  // FileNameWithoutExtension
    std::string parentFolder;
};

void PrintTo(const TextCase& c, std::ostream* out) { *out << c.name; }

class NamingText : public ::testing::TestWithParam<TextCase> {};

TEST_P(NamingText, SplitsThePath) {
    const auto& c = GetParam();
    const Text path(c.path);
    EXPECT_EQ(Hex(FromText(PathExtension, path).Bytes()), Hex(c.extension));
    EXPECT_EQ(Hex(FromText(FileNameWithoutExtension, path).Bytes()), Hex(c.fileName));
    EXPECT_EQ(Hex(ParentFolder(path).Bytes()), Hex(c.parentFolder));

    const WideText wide{WideOfGbk(path)};
    EXPECT_EQ(Utf8Of(PathExtension(wide).units), Utf8Of(WideOfGbk(Text(c.extension))));
    EXPECT_EQ(Utf8Of(FileNameWithoutExtension(wide).units), Utf8Of(WideOfGbk(Text(c.fileName))));
    EXPECT_EQ(Utf8Of(ParentFolder(wide).units), Utf8Of(WideOfGbk(Text(c.parentFolder))));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NamingText,
    ::testing::Values(
        TextCase{"File", "D:\\Work\\report.docx", ".docx", "report", "D:\\Work\\"},
        TextCase{"TrailingBackslash", "D:\\Work\\Report\\", "", "", "D:\\Work\\"},
        TextCase{"NoBackslash", "report.docx", ".docx", "report", ""},
        TextCase{"DriveRoot", "C:\\", "", "", ""},
        TextCase{"Share", "\\\\server\\share\\a.txt", ".txt", "a", "\\\\server\\share\\"},
        TextCase{"TrailByteBackslashName", "D:\\Work\\" + kQian + ".txt", ".txt", kQian, "D:\\Work\\"},
        TextCase{"TrailByteBackslashLast", "D:\\Work\\" + kQian, "", kQian, "D:\\Work\\"},
        TextCase{"TrailByteBackslashThenBackslash", "D:\\Work\\" + kQian + "\\", "", "", "D:\\Work\\"},
        TextCase{"TrailByteBackslashFolder", "D:\\" + kQian + "\\a.txt", ".txt", "a", "D:\\" + kQian + "\\"},
        TextCase{"Chinese", Gbk(u8"D:\\工作\\报告.tar.gz").Bytes(), ".gz", Gbk(u8"报告.tar").Bytes(),
                 Gbk(u8"D:\\工作\\").Bytes()},
        TextCase{"DotNamed", "D:\\Work\\.gitignore", ".gitignore", ".gitignore", "D:\\Work\\"},
        TextCase{"OnlyDots", "D:\\Work\\..x", ".x", ".", "D:\\Work\\"},
        TextCase{"Empty", "", "", "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

// Titles of folders, including those GetFileTitle cannot give. A name of 256 bytes or more
// cannot exist on this Linux file system (255 bytes of UTF-8 at most), and the title is taken
// from the text, so these name nothing on disk.
struct TitleCase {
    const char* name;
    std::string path;
    std::string title;
};

void PrintTo(const TitleCase& c, std::ostream* out) { *out << c.name; }

class FolderTitleTable : public ::testing::TestWithParam<TitleCase> {};

TEST_P(FolderTitleTable, NamesTheFolder) {
    const auto& c = GetParam();
    EXPECT_EQ(Hex(FromText(FolderTitle, Text(c.path)).Bytes()), Hex(c.title));
    EXPECT_EQ(Utf8Of(FolderTitle(WideText{WideOfGbk(Text(c.path))}).units), Utf8Of(WideOfGbk(Text(c.title))));
}

const std::string kZhong = "\xD6\xD0";  // 中

INSTANTIATE_TEST_SUITE_P(
    Cases, FolderTitleTable,
    ::testing::Values(
        TitleCase{"Plain", "D:\\Work\\Report", "Report"},
        TitleCase{"WithExtension", "D:\\Work\\notes.old", "notes.old"},
        TitleCase{"TrailByteBackslash", "D:\\Work\\" + kQian, kQian},
        TitleCase{"TrailingBackslash", "D:\\Work\\notes.old\\", "notes.old"},
        TitleCase{"Brackets", "D:\\Work\\[draft].old", "[draft].old"},
        TitleCase{"Longest", "D:\\Work\\" + Repeat(kZhong, 127) + "a", Repeat(kZhong, 127) + "a"},
        TitleCase{"TooLongAscii", "D:\\Work\\" + std::string(256, 'a'), std::string(256, 'a')},
        TitleCase{"TooLongChinese", "D:\\Work\\" + Repeat(kZhong, 128), Repeat(kZhong, 128)},
        TitleCase{"TooLongChineseWithExtension", "D:\\Work\\" + Repeat(kZhong, 130) + ".old",
                  Repeat(kZhong, 130) + ".old"},
        TitleCase{"Empty", "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
