#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "job/files/IsDirectory.h"
#include "job/item/ArchiveNaming.h"
#include "support/Files.h"
#include "support/FileBytes.h"
#include "support/Gbk.h"
#include "support/TempFolder.h"
#include "text/CodePage.h"
#include "text/PathText.h"

namespace {

// The naming rules fed from a code page 936 path, given back in code page 936: the names
// the program gives items that code page 936 holds, byte for byte. The tables are UTF-16; the
// 936 forms are made from them independently of the program's conversions.
Text GbkOf(std::wstring_view text) { return Text(StringOf(GbkBytes(text))); }
std::string FromGbk(WideText (*rule)(const WideText&), const std::wstring& path) {
    return Hex(BytesOf(WideToText(rule(TextToWide(GbkOf(path))), kCodePageGbk).Bytes()));
}
std::string HexOfGbk(const std::wstring& text) { return Hex(GbkBytes(text)); }

// 淺 is 9C 5C in code page 936: its second byte is a backslash, the trap for byte-wise path rules.
const std::wstring kQian = L"淺";

std::wstring Repeat(const std::wstring& piece, int times) {
    std::wstring out;
    for (int i = 0; i < times; ++i) out += piece;
    return out;
}

// The item as the packing job meets it: a real file or folder, created in a TempFolder,
// or nothing at all. "%T" in a path stands for the TempFolder.
enum class Item { File, Folder, Missing };

struct OnDiskCase {
    const char* name;
    Item item;
    const wchar_t* path;
    bool isDirectory;
    const wchar_t* itemName;  // FolderTitle for a folder, FileNameWithoutExtension otherwise
    const wchar_t* itemFolder;
    // Set on the item once made, beside what it has: a folder stays a folder whatever else
    // its attribute word says.
    DWORD attributes = 0;
};

void PrintTo(const OnDiskCase& c, std::ostream* out) { *out << c.name; }

std::wstring InTemp(const TempFolder& temp, const wchar_t* pattern) {
    std::wstring path = pattern;
    if (const auto at = path.find(L"%T"); at != std::wstring::npos) path.replace(at, 2, temp.Path().units);
    return path;
}

class NamingOnDisk : public ::testing::TestWithParam<OnDiskCase> {
protected:
    TempFolder temp;
};

TEST_P(NamingOnDisk, DerivesNameAndFolderOfTheItem) {
    const auto& c = GetParam();
    const std::wstring path = InTemp(temp, c.path);
    if (c.item == Item::File) {
        ASSERT_TRUE(WriteWholeFile(WideText{path}, BytesOf("x")));
    } else if (c.item == Item::Folder) {
        ASSERT_TRUE(MakeFolder(WideText{path}));
    }
    if (c.attributes != 0) {
        const DWORD before = GetFileAttributesW(path.c_str());
        ASSERT_TRUE(SetFileAttributesW(path.c_str(), before | c.attributes));
        // Wine keeps what it cannot map onto the Unix file in an extended attribute; a
        // file system without them would make this case test nothing.
        ASSERT_EQ(GetFileAttributesW(path.c_str()) & c.attributes, c.attributes);
    }

    const WideText wide{path};
    EXPECT_EQ(IsDirectory(wide), c.isDirectory);
    // How the packing job takes the name.
    const WideText itemName = IsDirectory(wide) ? FolderTitle(wide) : FileNameWithoutExtension(wide);
    EXPECT_EQ(itemName.units, InTemp(temp, c.itemName));
    EXPECT_EQ(ParentFolder(wide).units, InTemp(temp, c.itemFolder));

    // The same names fed from code page 936 and given back in it, byte for byte.
    EXPECT_EQ(FromGbk(IsDirectory(wide) ? FolderTitle : FileNameWithoutExtension, path),
              HexOfGbk(InTemp(temp, c.itemName)));
    EXPECT_EQ(FromGbk(ParentFolder, path), HexOfGbk(InTemp(temp, c.itemFolder)));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NamingOnDisk,
    ::testing::Values(
        OnDiskCase{"File", Item::File, L"%T\\report.docx", false, L"report", L"%T\\"},
        OnDiskCase{"OnlyLastExtensionGoes", Item::File, L"%T\\backup.tar.gz", false, L"backup.tar", L"%T\\"},
        OnDiskCase{"FileWithoutExtension", Item::File, L"%T\\README", false, L"README", L"%T\\"},
        OnDiskCase{"Folder", Item::Folder, L"%T\\Report", true, L"Report", L"%T\\"},
        OnDiskCase{"FolderKeepsExtension", Item::Folder, L"%T\\notes.old", true, L"notes.old", L"%T\\"},
        // A dot-named folder answers 0x12 (hidden + FILE_ATTRIBUTE_DIRECTORY) under Wine.
        OnDiskCase{"DotNamedFolder", Item::Folder, L"%T\\.notes.old", true, L".notes.old", L"%T\\"},
        OnDiskCase{"DotNamedFolderOneDot", Item::Folder, L"%T\\.config", true, L".config", L"%T\\"},
        OnDiskCase{"HiddenFolder", Item::Folder, L"%T\\报告 v2.1", true, L"报告 v2.1", L"%T\\",
                   FILE_ATTRIBUTE_HIDDEN},
        // Wine keeps only these two of a folder's further attributes (read-only and archive it drops).
        OnDiskCase{"HiddenSystemFolder", Item::Folder, L"%T\\报告 v2.1", true, L"报告 v2.1", L"%T\\",
                   FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_HIDDEN},
        // Only a file's dot ends its stem: one that starts the name keeps it whole.
        OnDiskCase{"DotNamedFile", Item::File, L"%T\\.gitignore", false, L".gitignore", L"%T\\"},
        OnDiskCase{"DotNamedFileWithExtension", Item::File, L"%T\\.env.local", false, L".env", L"%T\\"},
        // GetFileTitle refuses the trailing backslash; the name comes from the path.
        OnDiskCase{"FolderWithTrailingBackslash", Item::Folder, L"%T\\Report\\", true, L"Report", L"%T\\"},
        OnDiskCase{"TrailByteBackslashFile", Item::File, L"%T\\淺.txt", false, L"淺", L"%T\\"},
        OnDiskCase{"TrailByteBackslashFolder", Item::Folder, L"%T\\淺", true, L"淺", L"%T\\"},
        OnDiskCase{"ChineseFolder", Item::Folder, L"%T\\报告.2024", true, L"报告.2024", L"%T\\"},
        OnDiskCase{"NothingThere", Item::Missing, L"%T\\gone.txt", false, L"gone", L"%T\\"}),
    [](const auto& info) { return std::string(info.param.name); });

// The text rules alone, on paths that name nothing.
struct TextCase {
    const char* name;
    std::wstring path;
    std::wstring extension;
    std::wstring fileName;  // FileNameWithoutExtension
    std::wstring parentFolder;
};

void PrintTo(const TextCase& c, std::ostream* out) { *out << c.name; }

class NamingText : public ::testing::TestWithParam<TextCase> {};

TEST_P(NamingText, SplitsThePath) {
    const auto& c = GetParam();
    EXPECT_EQ(FromGbk(PathExtension, c.path), HexOfGbk(c.extension));
    EXPECT_EQ(FromGbk(FileNameWithoutExtension, c.path), HexOfGbk(c.fileName));
    EXPECT_EQ(FromGbk(ParentFolder, c.path), HexOfGbk(c.parentFolder));

    const WideText wide{c.path};
    EXPECT_EQ(PathExtension(wide).units, c.extension);
    EXPECT_EQ(FileNameWithoutExtension(wide).units, c.fileName);
    EXPECT_EQ(ParentFolder(wide).units, c.parentFolder);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NamingText,
    ::testing::Values(
        TextCase{"File", L"D:\\Work\\report.docx", L".docx", L"report", L"D:\\Work\\"},
        TextCase{"TrailingBackslash", L"D:\\Work\\Report\\", L"", L"", L"D:\\Work\\"},
        TextCase{"NoBackslash", L"report.docx", L".docx", L"report", L""},
        TextCase{"DriveRoot", L"C:\\", L"", L"", L""},
        TextCase{"Share", L"\\\\server\\share\\a.txt", L".txt", L"a", L"\\\\server\\share\\"},
        TextCase{"TrailByteBackslashName", L"D:\\Work\\" + kQian + L".txt", L".txt", kQian, L"D:\\Work\\"},
        TextCase{"TrailByteBackslashLast", L"D:\\Work\\" + kQian, L"", kQian, L"D:\\Work\\"},
        TextCase{"TrailByteBackslashThenBackslash", L"D:\\Work\\" + kQian + L"\\", L"", L"", L"D:\\Work\\"},
        TextCase{"TrailByteBackslashFolder", L"D:\\" + kQian + L"\\a.txt", L".txt", L"a", L"D:\\" + kQian + L"\\"},
        TextCase{"Chinese", L"D:\\工作\\报告.tar.gz", L".gz", L"报告.tar", L"D:\\工作\\"},
        TextCase{"BeyondTheBasicPlane", L"D:\\😀\\报告😀.tar", L".tar", L"报告😀", L"D:\\😀\\"},
        TextCase{"DotNamed", L"D:\\Work\\.gitignore", L".gitignore", L".gitignore", L"D:\\Work\\"},
        TextCase{"OnlyDots", L"D:\\Work\\..x", L".x", L".", L"D:\\Work\\"},
        TextCase{"Empty", L"", L"", L"", L""}),
    [](const auto& info) { return std::string(info.param.name); });

// Titles of folders, including those GetFileTitle cannot give. A name of 256 bytes or more
// cannot exist on this Linux file system (255 bytes of UTF-8 at most), and the title is taken
// from the text, so these name nothing on disk.
struct TitleCase {
    const char* name;
    std::wstring path;
    std::wstring title;
};

void PrintTo(const TitleCase& c, std::ostream* out) { *out << c.name; }

class FolderTitleTable : public ::testing::TestWithParam<TitleCase> {};

TEST_P(FolderTitleTable, NamesTheFolder) {
    const auto& c = GetParam();
    EXPECT_EQ(FromGbk(FolderTitle, c.path), HexOfGbk(c.title));
    EXPECT_EQ(FolderTitle(WideText{c.path}).units, c.title);
}

const std::wstring kZhong = L"中";  // D6 D0 in code page 936

INSTANTIATE_TEST_SUITE_P(
    Cases, FolderTitleTable,
    ::testing::Values(
        TitleCase{"Plain", L"D:\\Work\\Report", L"Report"},
        TitleCase{"WithExtension", L"D:\\Work\\notes.old", L"notes.old"},
        TitleCase{"TrailByteBackslash", L"D:\\Work\\" + kQian, kQian},
        TitleCase{"TrailingBackslash", L"D:\\Work\\notes.old\\", L"notes.old"},
        TitleCase{"Brackets", L"D:\\Work\\[draft].old", L"[draft].old"},
        TitleCase{"Longest", L"D:\\Work\\" + Repeat(kZhong, 127) + L"a", Repeat(kZhong, 127) + L"a"},
        TitleCase{"TooLongAscii", L"D:\\Work\\" + std::wstring(256, L'a'), std::wstring(256, L'a')},
        TitleCase{"TooLongChinese", L"D:\\Work\\" + Repeat(kZhong, 128), Repeat(kZhong, 128)},
        TitleCase{"TooLongChineseWithExtension", L"D:\\Work\\" + Repeat(kZhong, 130) + L".old",
                  Repeat(kZhong, 130) + L".old"},
        TitleCase{"Empty", L"", L""}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
