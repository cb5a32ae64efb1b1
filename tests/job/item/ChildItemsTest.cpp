// The items of a run with 子项分别压缩=真, listed from real folders: which entries of a dropped
// folder are its children, in which order, and what stays as it was dropped.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "job/files/RunJournal.h"
#include "job/item/ChildItems.h"
#include "support/Files.h"
#include "support/Gbk.h"
#include "support/TempFolder.h"

namespace {

// An entry to make in the test's folder: a path below it (a trailing "\" makes a folder)
// and the attributes to give it besides.
struct Entry {
    const char8_t* path;
    DWORD attributes = 0;
};

struct ChildCase {
    const char* name;
    std::vector<Entry> entries;
    // Paths below the test's folder, as dropped.
    std::vector<const char8_t*> arguments;
    bool separateChildren = true;
    bool separateItems = false;
    std::vector<const char8_t*> excludeMasks;
    // Each item as a path below the test's folder, followed by " ×" and the reason for one
    // refused before packing.
    std::vector<const char8_t*> expected;
};
void PrintTo(const ChildCase& c, std::ostream* out) { *out << c.name; }

// A journal of the program's, as a run writes it beside its temporary files.
std::string JournalOf(const std::wstring& stem) {
    RunJournal journal;
    journal.run.machine = L"PC";
    journal.run.session = 1;
    journal.run.process = 4242;
    journal.run.started = 77;
    journal.files = {stem + L".rar", stem + L".cmt"};
    const Bytes bytes = JournalBytes(journal);
    return std::string(bytes.data.begin(), bytes.data.end());
}

const char* ReasonName(NoArchiveBecause why) {
    switch (why) {
        case NoArchiveBecause::NoChildren: return "NoChildren";
        case NoArchiveBecause::ChildrenNotListed: return "ChildrenNotListed";
        default: return "other";
    }
}

class ChildItemsTable : public ::testing::TestWithParam<ChildCase> {
protected:
    TempFolder temp_;
    std::wstring Root() const { return WideOfGbk(temp_.Path()) + L"\\"; }
};

TEST_P(ChildItemsTable, ListsTheChildrenOfEachDroppedFolder) {
    const ChildCase& c = GetParam();
    for (const Entry& entry : c.entries) {
        std::wstring path = Root() + Wide(entry.path);
        if (path.back() == L'\\') {
            path.pop_back();
            ASSERT_TRUE(CreateDirectoryW(path.c_str(), nullptr)) << Utf8(entry.path);
        } else {
            const std::wstring name = path.substr(path.rfind(L'\\') + 1);
            const std::wstring stem = name.substr(0, name.find(L'.'));
            // A ".jnl" is made a real journal, unless its name says "bad"; any other file
            // holds its name.
            const bool journal = name.ends_with(L".jnl") && name.find(L"bad") == std::wstring::npos;
            const std::string bytes = journal ? JournalOf(stem) : Utf8Of(name);
            ASSERT_TRUE(WriteWholeFileWide(path, bytes)) << Utf8(entry.path);
        }
        if (entry.attributes) {
            const DWORD now = GetFileAttributesW(path.c_str());
            ASSERT_TRUE(SetFileAttributesW(path.c_str(), (now & ~FILE_ATTRIBUTE_NORMAL) | entry.attributes));
            ASSERT_EQ(GetFileAttributesW(path.c_str()) & entry.attributes, entry.attributes)
                << "Wine keeps no such attributes here: " << Utf8(entry.path);
        }
    }
    std::vector<WideText> arguments;
    for (const char8_t* argument : c.arguments) arguments.push_back(WideText{Root() + Wide(argument)});
    Settings settings;
    settings.separateChildren = c.separateChildren;
    settings.separateItems = c.separateItems;
    for (const char8_t* mask : c.excludeMasks) settings.excludeMasks.push_back(WideText{Wide(mask)});

    std::vector<std::string> shown;
    for (const RunItem& item : ItemsOfRun(ReadRunItems(arguments), settings)) {
        std::wstring path = item.logName.units;
        if (path.starts_with(Root())) path = path.substr(Root().size());
        std::string line = Utf8Of(path);
        if (item.outcome) line += std::string(" \xC3\x97") + ReasonName(item.outcome->why);
        shown.push_back(line);
    }
    std::vector<std::string> expected;
    for (const char8_t* item : c.expected) expected.push_back(Utf8(item));
    EXPECT_EQ(shown, expected);
}

constexpr DWORD kHidden = FILE_ATTRIBUTE_HIDDEN;
constexpr DWORD kSystem = FILE_ATTRIBUTE_SYSTEM;

INSTANTIATE_TEST_SUITE_P(
    Cases, ChildItemsTable,
    ::testing::Values(
        ChildCase{"FilesAndFolders",
                  {{u8"相册\\"}, {u8"相册\\b.jpg"}, {u8"相册\\a.txt"}, {u8"相册\\2024\\"}, {u8"相册\\2024\\深处.txt"}},
                  {u8"相册"},
                  true, false, {},
                  {u8"相册\\2024", u8"相册\\a.txt", u8"相册\\b.jpg"}},
        // Explorer's order: numbers by their value, letters without regard to case.
        ChildCase{"NamesInExplorersOrder",
                  {{u8"F\\"}, {u8"F\\10 c.txt"}, {u8"F\\2 b.txt"}, {u8"F\\1 a.txt"}, {u8"F\\B.txt"}, {u8"F\\a.txt"}},
                  {u8"F"},
                  true, false, {},
                  {u8"F\\1 a.txt", u8"F\\2 b.txt", u8"F\\10 c.txt", u8"F\\a.txt", u8"F\\B.txt"}},
        // Hidden, read-only and system files are the user's; hidden and system together are
        // Windows' own, which Explorer never shows.
        ChildCase{"HiddenFilesAreChildrenProtectedOnesAreNot",
                  {{u8"F\\"},
                   {u8"F\\隐藏.txt", kHidden},
                   {u8"F\\隐藏文件夹\\", kHidden},
                   {u8"F\\只读.txt", FILE_ATTRIBUTE_READONLY},
                   {u8"F\\系统.txt", kSystem},
                   {u8"F\\desktop.ini", kHidden | kSystem},
                   {u8"F\\Thumbs.db", kHidden | kSystem}},
                  {u8"F"},
                  true, false, {},
                  // Chinese names by their pinyin, as Explorer on a Chinese Windows sorts them.
                  {u8"F\\系统.txt", u8"F\\隐藏.txt", u8"F\\隐藏文件夹", u8"F\\只读.txt"}},
        // What a journal of the program's names, volumes of its temporary archive too, and the
        // journal itself; a look-alike without a journal, and a ".jnl" that is no journal, are
        // the user's.
        ChildCase{"TheProgramsJournalledFilesAreNotChildren",
                  {{u8"F\\"},
                   {u8"F\\报告.txt"},
                   {u8"F\\~packer-1f-2a.jnl"},
                   {u8"F\\~packer-1f-2a.rar"},
                   {u8"F\\~packer-1f-2a.part1.rar"},
                   {u8"F\\~packer-1f-2a.cmt"},
                   {u8"F\\~packer-5-a.rar"},
                   {u8"F\\~packer-9-bad.jnl"},
                   {u8"F\\~packer-9-bad.cmt"}},
                  {u8"F"},
                  true, false, {},
                  {u8"F\\~packer-5-a.rar", u8"F\\~packer-9-bad.cmt", u8"F\\~packer-9-bad.jnl", u8"F\\报告.txt"}},
        // Other archives are files like any other; an archive these settings name after
        // another child (报告.rar of 报告.txt, 相册.part1.rar and its recovery volume of 相册,
        // a second copy's (2)) is an earlier run's of that child, and packed again would give
        // an archive of an archive. An archive named after nothing in the folder is a child.
        ChildCase{"OnlyArchivesOfOtherChildrenAreNotChildren",
                  {{u8"F\\"},
                   {u8"F\\旧报告（密码：38wf）.rar"},
                   {u8"F\\报告.txt"},
                   {u8"F\\报告.rar"},
                   {u8"F\\报告(2).RAR"},
                   {u8"F\\相册\\"},
                   {u8"F\\相册.part1.rar"},
                   {u8"F\\相册.part1.rev"},
                   {u8"F\\相册.zip"}},
                  {u8"F"},
                  true, false, {},
                  {u8"F\\报告.txt", u8"F\\旧报告（密码：38wf）.rar", u8"F\\相册", u8"F\\相册.zip"}},
        // What 排除 leaves out of the folder is not packed on its own either: files by a mask
        // without "\\", folders by one ending in it, a path by its last levels.
        ChildCase{"ChildrenLeftOutByExcludeAreNotChildren",
                  {{u8"F\\"},
                   {u8"F\\照片.tmp\\"},
                   {u8"F\\草稿.TMP"},
                   {u8"F\\thumbs.db"},
                   {u8"F\\缓存\\"},
                   {u8"F\\缓存.txt"},
                   {u8"F\\资料\\"},
                   {u8"F\\x"},
                   {u8"F\\报告.txt"}},
                  {u8"F"},
                  true, false, {u8"*.tmp", u8"Thumbs.db", u8"缓存\\", u8"资料\\x", u8"报?.doc", u8"F\\报告.txt"},
                  {u8"F\\x", u8"F\\缓存.txt", u8"F\\照片.tmp", u8"F\\资料"}},
        ChildCase{"EmptyFolderIsRefused", {{u8"空\\"}}, {u8"空"}, true, false, {}, {u8"空 ×NoChildren"}},
        ChildCase{"FolderOfProtectedFilesOnlyIsRefused",
                  {{u8"F\\"}, {u8"F\\desktop.ini", kHidden | kSystem}},
                  {u8"F"},
                  true, false, {},
                  {u8"F ×NoChildren"}},
        // The key changes nothing for a file, a name that is not there, or without the key.
        ChildCase{"FileStaysAsDropped", {{u8"报告.txt"}}, {u8"报告.txt"}, true, false, {}, {u8"报告.txt"}},
        ChildCase{"MissingNameStaysAsDropped", {}, {u8"不存在"}, true, false, {}, {u8"不存在"}},
        ChildCase{"WithoutTheKeyTheFolderStays", {{u8"F\\"}, {u8"F\\a.txt"}}, {u8"F"}, false, false, {}, {u8"F"}},
        // Several items: each folder's children with 多项分别压缩, in the order dropped; without
        // it nothing is packed, and each stays as dropped.
        ChildCase{"SeveralFoldersEachGiveTheirChildren",
                  {{u8"F\\"}, {u8"F\\b.txt"}, {u8"G\\"}, {u8"G\\a.txt"}, {u8"空\\"}, {u8"单.txt"}},
                  {u8"G", u8"单.txt", u8"空", u8"F"},
                  true, true, {},
                  {u8"G\\a.txt", u8"单.txt", u8"空 ×NoChildren", u8"F\\b.txt"}},
        ChildCase{"SeveralWithoutSeparateItemsStay",
                  {{u8"F\\"}, {u8"F\\b.txt"}, {u8"G\\"}, {u8"G\\a.txt"}},
                  {u8"F", u8"G"},
                  true, false, {},
                  {u8"F", u8"G"}}));

}  // namespace
