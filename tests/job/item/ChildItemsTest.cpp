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
    const wchar_t* path;
    DWORD attributes = 0;
};

struct ChildCase {
    const char* name;
    std::vector<Entry> entries;
    // Paths below the test's folder, as dropped.
    std::vector<const wchar_t*> arguments;
    bool separateChildren = true;
    bool separateItems = false;
    std::vector<const wchar_t*> excludeMasks;
    // Each item as a path below the test's folder, followed by " ×" and the reason for one
    // refused before packing.
    std::vector<const wchar_t*> expected;
};
void PrintTo(const ChildCase& c, std::ostream* out) { *out << c.name; }

// A journal of the program's, as a run writes it beside its temporary files.
Bytes JournalOf(const std::wstring& stem) {
    RunJournal journal;
    journal.run.machine = L"PC";
    journal.run.session = 1;
    journal.run.process = 4242;
    journal.run.started = 77;
    journal.files = {stem + L".rar", stem + L".cmt"};
    return JournalBytes(journal);
}

// An ASCII name as UTF-16.
std::wstring Units(std::string_view ascii) { return std::wstring(ascii.begin(), ascii.end()); }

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
    std::wstring Root() const { return temp_.Path().units + L"\\"; }
};

TEST_P(ChildItemsTable, ListsTheChildrenOfEachDroppedFolder) {
    const ChildCase& c = GetParam();
    for (const Entry& entry : c.entries) {
        std::wstring path = Root() + entry.path;
        if (path.back() == L'\\') {
            path.pop_back();
            ASSERT_TRUE(CreateDirectoryW(path.c_str(), nullptr)) << Utf8Of(entry.path);
        } else {
            const std::wstring name = path.substr(path.rfind(L'\\') + 1);
            const std::wstring stem = name.substr(0, name.find(L'.'));
            // A ".jnl" is made a real journal, unless its name says "bad"; any other file
            // holds its name.
            const bool journal = name.ends_with(L".jnl") && name.find(L"bad") == std::wstring::npos;
            const Bytes bytes = journal ? JournalOf(stem) : Utf8(name);
            ASSERT_TRUE(WriteWholeFile(WideText{path}, bytes)) << Utf8Of(entry.path);
        }
        if (entry.attributes) {
            const DWORD now = GetFileAttributesW(path.c_str());
            ASSERT_TRUE(SetFileAttributesW(path.c_str(), (now & ~FILE_ATTRIBUTE_NORMAL) | entry.attributes));
            ASSERT_EQ(GetFileAttributesW(path.c_str()) & entry.attributes, entry.attributes)
                << "Wine keeps no such attributes here: " << Utf8Of(entry.path);
        }
    }
    std::vector<WideText> arguments;
    for (const wchar_t* argument : c.arguments) arguments.push_back(WideText{Root() + argument});
    Settings settings;
    settings.separateChildren = c.separateChildren;
    settings.separateItems = c.separateItems;
    for (const wchar_t* mask : c.excludeMasks) settings.excludeMasks.push_back(WideText{mask});

    std::vector<std::wstring> shown;
    for (const RunItem& item : ItemsOfRun(ReadRunItems(arguments), settings)) {
        std::wstring path = item.logName.units;
        if (path.starts_with(Root())) path = path.substr(Root().size());
        std::wstring line = path;
        if (item.outcome) line += L" ×" + Units(ReasonName(item.outcome->why));
        shown.push_back(line);
    }
    std::vector<std::wstring> expected;
    for (const wchar_t* item : c.expected) expected.push_back(item);
    EXPECT_EQ(shown, expected);
}

constexpr DWORD kHidden = FILE_ATTRIBUTE_HIDDEN;
constexpr DWORD kSystem = FILE_ATTRIBUTE_SYSTEM;

INSTANTIATE_TEST_SUITE_P(
    Cases, ChildItemsTable,
    ::testing::Values(
        ChildCase{"FilesAndFolders",
                  {{L"相册\\"}, {L"相册\\b.jpg"}, {L"相册\\a.txt"}, {L"相册\\2024\\"}, {L"相册\\2024\\深处.txt"}},
                  {L"相册"},
                  true, false, {},
                  {L"相册\\2024", L"相册\\a.txt", L"相册\\b.jpg"}},
        // Explorer's order: numbers by their value, letters without regard to case.
        ChildCase{"NamesInExplorersOrder",
                  {{L"F\\"}, {L"F\\10 c.txt"}, {L"F\\2 b.txt"}, {L"F\\1 a.txt"}, {L"F\\B.txt"}, {L"F\\a.txt"}},
                  {L"F"},
                  true, false, {},
                  {L"F\\1 a.txt", L"F\\2 b.txt", L"F\\10 c.txt", L"F\\a.txt", L"F\\B.txt"}},
        // Hidden, read-only and system files are the user's; hidden and system together are
        // Windows' own, which Explorer never shows.
        ChildCase{"HiddenFilesAreChildrenProtectedOnesAreNot",
                  {{L"F\\"},
                   {L"F\\隐藏.txt", kHidden},
                   {L"F\\隐藏文件夹\\", kHidden},
                   {L"F\\只读.txt", FILE_ATTRIBUTE_READONLY},
                   {L"F\\系统.txt", kSystem},
                   {L"F\\desktop.ini", kHidden | kSystem},
                   {L"F\\Thumbs.db", kHidden | kSystem}},
                  {L"F"},
                  true, false, {},
                  // Chinese names by their pinyin, as Explorer on a Chinese Windows sorts them.
                  {L"F\\系统.txt", L"F\\隐藏.txt", L"F\\隐藏文件夹", L"F\\只读.txt"}},
        // What a journal of the program's names, volumes of its temporary archive too, and the
        // journal itself; a look-alike without a journal, and a ".jnl" that is no journal, are
        // the user's.
        ChildCase{"TheProgramsJournalledFilesAreNotChildren",
                  {{L"F\\"},
                   {L"F\\报告.txt"},
                   {L"F\\~packer-1f-2a.jnl"},
                   {L"F\\~packer-1f-2a.rar"},
                   {L"F\\~packer-1f-2a.part1.rar"},
                   {L"F\\~packer-1f-2a.cmt"},
                   {L"F\\~packer-5-a.rar"},
                   {L"F\\~packer-9-bad.jnl"},
                   {L"F\\~packer-9-bad.cmt"}},
                  {L"F"},
                  true, false, {},
                  {L"F\\~packer-5-a.rar", L"F\\~packer-9-bad.cmt", L"F\\~packer-9-bad.jnl", L"F\\报告.txt"}},
        // Other archives are files like any other; an archive these settings name after
        // another child (报告.rar of 报告.txt, 相册.part1.rar and its recovery volume of 相册,
        // a second copy's (2)) is an earlier run's of that child, and packed again would give
        // an archive of an archive. An archive named after nothing in the folder is a child.
        ChildCase{"OnlyArchivesOfOtherChildrenAreNotChildren",
                  {{L"F\\"},
                   {L"F\\旧报告（密码：38wf）.rar"},
                   {L"F\\报告.txt"},
                   {L"F\\报告.rar"},
                   {L"F\\报告(2).RAR"},
                   {L"F\\相册\\"},
                   {L"F\\相册.part1.rar"},
                   {L"F\\相册.part1.rev"},
                   {L"F\\相册.zip"}},
                  {L"F"},
                  true, false, {},
                  {L"F\\报告.txt", L"F\\旧报告（密码：38wf）.rar", L"F\\相册", L"F\\相册.zip"}},
        // What 排除 leaves out of the folder is not packed on its own either: files by a mask
        // without "\\", folders by one ending in it, a path by its last levels.
        ChildCase{"ChildrenLeftOutByExcludeAreNotChildren",
                  {{L"F\\"},
                   {L"F\\照片.tmp\\"},
                   {L"F\\草稿.TMP"},
                   {L"F\\thumbs.db"},
                   {L"F\\缓存\\"},
                   {L"F\\缓存.txt"},
                   {L"F\\资料\\"},
                   {L"F\\x"},
                   {L"F\\报告.txt"}},
                  {L"F"},
                  true, false, {L"*.tmp", L"Thumbs.db", L"缓存\\", L"资料\\x", L"报?.doc", L"F\\报告.txt"},
                  {L"F\\x", L"F\\缓存.txt", L"F\\照片.tmp", L"F\\资料"}},
        ChildCase{"EmptyFolderIsRefused", {{L"空\\"}}, {L"空"}, true, false, {}, {L"空 ×NoChildren"}},
        ChildCase{"FolderOfProtectedFilesOnlyIsRefused",
                  {{L"F\\"}, {L"F\\desktop.ini", kHidden | kSystem}},
                  {L"F"},
                  true, false, {},
                  {L"F ×NoChildren"}},
        // The key changes nothing for a file, a name that is not there, or without the key.
        ChildCase{"FileStaysAsDropped", {{L"报告.txt"}}, {L"报告.txt"}, true, false, {}, {L"报告.txt"}},
        ChildCase{"MissingNameStaysAsDropped", {}, {L"不存在"}, true, false, {}, {L"不存在"}},
        ChildCase{"WithoutTheKeyTheFolderStays", {{L"F\\"}, {L"F\\a.txt"}}, {L"F"}, false, false, {}, {L"F"}},
        // Several items: each folder's children with 多项分别压缩, in the order dropped; without
        // it nothing is packed, and each stays as dropped.
        ChildCase{"SeveralFoldersEachGiveTheirChildren",
                  {{L"F\\"}, {L"F\\b.txt"}, {L"G\\"}, {L"G\\a.txt"}, {L"空\\"}, {L"单.txt"}},
                  {L"G", L"单.txt", L"空", L"F"},
                  true, true, {},
                  {L"G\\a.txt", L"单.txt", L"空 ×NoChildren", L"F\\b.txt"}},
        ChildCase{"SeveralWithoutSeparateItemsStay",
                  {{L"F\\"}, {L"F\\b.txt"}, {L"G\\"}, {L"G\\a.txt"}},
                  {L"F", L"G"},
                  true, false, {},
                  {L"F", L"G"}}));

}  // namespace
