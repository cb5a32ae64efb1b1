// Explorer's entry of files and folders as Explorer runs it on a selection: the verb's
// DropTarget class created out of process, which starts packer.exe as its server, and the
// selected items dropped on it together as their folder's data object. One run packs them all,
// each its own archive, beyond the 100 items that a verb's command is started for; a preset's
// entry packs with its keys; a copy whose path holds "%" is started all the same; a server
// that gets no drop ends by itself; a deleted copy's entries and classes go at the next start
// of another copy. These tests share the current user's classes key with the other menu tests,
// so ctest runs them one at a time (RESOURCE_LOCK).
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "job/data/DataFileNames.h"
#include "job/menu/SelectionOfThree.h"
#include "support/ClassesKeys.h"
#include "support/ExplorerDrop.h"
#include "support/Files.h"
#include "support/Gbk.h"
#include "support/OpenedArchive.h"
#include "support/PackerFolder.h"
#include "support/Process.h"
#include "support/TempFolder.h"

namespace {

constexpr wchar_t kSettings[] = L"右键菜单=真\r\n日志=真";

class SelectionDrop : public ::testing::Test {
protected:
    void TearDown() override {
        // The entries go with their copies, so that no later run finds them.
        for (const auto& copy : copies_)
            if (PathExists(copy->Program()) && copy->WriteSettings(L"38wf", L"假", L"右键菜单=假"))
                copy->Run({}, temp_.Path());
    }
    PackerFolder& Copy(const wchar_t* folder) {
        copies_.push_back(std::make_unique<PackerFolder>(temp_ / folder));
        return *copies_.back();
    }
    // A start without an item, as a double-click makes, with these lines after the password's.
    long Start(const PackerFolder& copy, const std::wstring& lines) const {
        if (!copy.WriteSettings(L"38wf", L"假", lines)) return -2;
        return copy.Run({}, temp_.Path());
    }
    static std::wstring Program(const PackerFolder& copy) { return copy.Program().units; }
    static std::wstring Verb(const wchar_t* place, const PackerFolder& copy) {
        return std::wstring(place) + L"\\packer." + copy.MenuIdentity();
    }
    // A folder of items: files with the given contents, a name ending in "\" a folder.
    WideText Items(const wchar_t* folder, const std::vector<std::pair<std::wstring, std::string>>& files) const {
        const WideText path = temp_ / folder;
        EXPECT_TRUE(MakeFolder(path));
        for (const auto& [name, bytes] : files) {
            const WideText item = path / name;
            EXPECT_TRUE(name.back() == L'\\' ? MakeFolder(item) : WriteWholeFile(item, BytesOf(bytes)));
        }
        return path;
    }

    TempFolder temp_;
    std::vector<std::unique_ptr<PackerFolder>> copies_;
};

// The verbs of the three places whose submenu's first entry starts one of the programs (by
// its command, or its drop target's server), as "place\verb".
std::vector<std::string> EntriesRunning(const std::vector<std::wstring>& programs) {
    std::vector<std::string> found;
    for (const wchar_t* place : {L"*\\shell", L"Directory\\shell", L"Directory\\Background\\shell"})
        for (const std::wstring& name : Subkeys(place)) {
            const std::wstring entry = std::wstring(place) + L"\\" + name + L"\\shell\\01";
            std::optional<std::wstring> start = StringValue(entry + L"\\command", nullptr);
            if (const std::optional<std::wstring> clsid = DropTargetClassOf(entry); clsid && !start)
                start = StringValue(L"CLSID\\" + *clsid + L"\\LocalServer32", nullptr);
            for (const std::wstring& program : programs)
                if (start && start->find(L"\"" + program + L"\"") == 0) found.push_back(Utf8Of(entry));
        }
    return found;
}

std::vector<std::wstring> Names(const std::vector<const wchar_t*>& names) {
    std::vector<std::wstring> wide;
    for (const wchar_t* name : names) wide.push_back(name);
    return wide;
}

// Three items of a Chinese-named folder, a folder among them, selected together: the entry of
// files and of folders names one class, whose server packs each item beside itself, in the
// selection's order, in one run whose log holds a line per item.
TEST_F(SelectionDrop, ASelectionPacksEachItemInOneRun) {
    PackerFolder& copy = Copy(L"工具");
    ASSERT_TRUE(copy.Ready());
    ASSERT_EQ(Start(copy, kSettings), 0);
    const std::optional<std::wstring> files = DropTargetClassOf(Verb(L"*\\shell", copy));
    ASSERT_TRUE(files) << "no drop target";
    EXPECT_EQ(Shown(DropTargetClassOf(Verb(L"Directory\\shell", copy))), Shown(files));
    EXPECT_FALSE(StringValue(Verb(L"*\\shell", copy) + L"\\command", nullptr)) << "a command would run once per item";
    EXPECT_EQ(Shown(StringValue(L"CLSID\\" + *files + L"\\LocalServer32", nullptr)),
              Shown(L"\"" + Program(copy) + L"\""));

    const WideText folder = temp_ / L"工作 资料";
    ASSERT_TRUE(MakeSelectionOfThree(folder));
    const DropResult drop = DropAsExplorer(*files, folder.units, kSelectionOfThree, Program(copy));
    ASSERT_TRUE(drop.dropped) << drop.failure;
    EXPECT_EQ(drop.exitCode, 0) << drop.failure;
    for (const SelectedArchive& e : SelectionOfThreeArchives()) {
        const Opened opened = Open(folder / e.archive, L"38wf");
        EXPECT_EQ(opened.testExitCode, 0) << opened.output;
        EXPECT_EQ(opened.names, e.names) << opened.output;
    }
    const LogLines log = ReadLog(copy.Log());
    ASSERT_EQ(log.lines.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_EQ(log.lines[i].rfind(folder.units + L"\\" + kSelectionOfThree[i], 0), 0u) << log.lines[i];
}

// With 多项合并压缩=真 the selection is one archive beside its items, named after their
// folder, each item at its top level; the log has the one line of that archive.
TEST_F(SelectionDrop, AMergedSelectionIsOneArchive) {
    PackerFolder& copy = Copy(L"工具");
    ASSERT_TRUE(copy.Ready());
    ASSERT_EQ(Start(copy, std::wstring(kSettings) + L"\r\n多项合并压缩=真"), 0);
    const std::optional<std::wstring> files = DropTargetClassOf(Verb(L"*\\shell", copy));
    ASSERT_TRUE(files) << "no drop target";
    const WideText folder = temp_ / L"工作 资料";
    ASSERT_TRUE(MakeSelectionOfThree(folder));
    ASSERT_TRUE(WriteWholeFile(folder / L"未选.txt", BytesOf("no")));

    const DropResult drop = DropAsExplorer(*files, folder.units, kSelectionOfThree, Program(copy));
    ASSERT_TRUE(drop.dropped) << drop.failure;
    EXPECT_EQ(drop.exitCode, 0) << drop.failure;

    EXPECT_EQ(ListFolder(folder), Listing({L"工作 资料.rar", L"丙", L"甲.txt", L"乙.docx",
                                           L"未选.txt"}));
    const Opened opened = Open(folder / L"工作 资料.rar", L"38wf");
    EXPECT_EQ(opened.testExitCode, 0) << opened.output;
    EXPECT_EQ(opened.names, Sorted({L"乙.docx", L"丙", L"丙/说明.txt", L"甲.txt"}))
        << opened.output;
    const LogLines log = ReadLog(copy.Log());
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0].rfind(folder.units + L"\\\t"), 0u) << log.lines[0];
}

// 150 selected items with long names, merged: far more than the archiver's line holds, all of
// them in the one archive.
TEST_F(SelectionDrop, AMergedSelectionOfManyLongNamesIsOneArchive) {
    PackerFolder& copy = Copy(L"工具");
    ASSERT_TRUE(copy.Ready());
    ASSERT_EQ(Start(copy, std::wstring(kSettings) + L"\r\n多项合并压缩=真"), 0);
    const std::optional<std::wstring> files = DropTargetClassOf(Verb(L"*\\shell", copy));
    ASSERT_TRUE(files);
    std::vector<std::pair<std::wstring, std::string>> contents;
    std::vector<std::wstring> names;
    std::vector<std::wstring> stored;
    for (int i = 0; i < 150; ++i) {
        const std::string number = std::to_string(i);
        const std::wstring name = L"第" + std::wstring(number.begin(), number.end()) +
                                   L"份 一个相当长的文件名，用来让整个选择的路径远远超过命令行能容纳的长度.txt";
        contents.push_back({name, number});
        names.push_back(name);
        stored.push_back(name);
    }
    const WideText folder = Items(L"很多", contents);

    const DropResult drop = DropAsExplorer(*files, folder.units, names, Program(copy));
    ASSERT_TRUE(drop.dropped) << drop.failure;
    EXPECT_EQ(drop.exitCode, 0) << drop.failure;

    const Opened opened = Open(folder / L"很多.rar", L"38wf");
    EXPECT_EQ(opened.testExitCode, 0) << opened.output;
    EXPECT_EQ(opened.names, Sorted(stored)) << opened.output;
    EXPECT_EQ(ReadLog(copy.Log()).lines.size(), 1u);
}

// 101 items, one more than Explorer starts a verb's command for: all of them come in the one
// drop, and each gets its archive.
TEST_F(SelectionDrop, MoreThanAHundredItemsComeInOneDrop) {
    PackerFolder& copy = Copy(L"工具");
    ASSERT_TRUE(copy.Ready());
    ASSERT_EQ(Start(copy, kSettings), 0);
    const std::optional<std::wstring> files = DropTargetClassOf(Verb(L"*\\shell", copy));
    ASSERT_TRUE(files);
    std::vector<std::pair<std::wstring, std::string>> contents;
    std::vector<std::wstring> names;
    for (int i = 0; i < 101; ++i) {
        const std::wstring name = L"第" + std::to_wstring(i) +
                                   L"份 一个相当长的文件名，用来让整个选择的路径远远超过命令行能容纳的长度.txt";
        contents.push_back({name, "x"});
        names.push_back(name);
    }
    const WideText folder = Items(L"很多", contents);
    const DropResult drop = DropAsExplorer(*files, folder.units, names, Program(copy));
    ASSERT_TRUE(drop.dropped) << drop.failure;
    EXPECT_EQ(drop.exitCode, 0) << drop.failure;
    EXPECT_EQ(ReadLog(copy.Log()).lines.size(), 101u);
    for (const std::wstring& name : {names.front(), names.back()}) {
        const std::wstring archive = folder.units + L"\\" + name.substr(0, name.size() - 4) + L".rar";
        EXPECT_TRUE(ReadWholeFile(WideText{archive})) << Utf8Of(archive);
        const Opened opened = Open(WideText{archive}, L"38wf");
        EXPECT_EQ(opened.testExitCode, 0) << Utf8Of(archive) << opened.output;
        EXPECT_EQ(opened.names, std::vector<std::wstring>{name}) << opened.output;
    }
}

// Each entry of the presets' submenu names a class of its own, whose server packs with the
// entry's keys: 默认 with 初始化's password, the preset with its own.
TEST_F(SelectionDrop, APresetsEntryPacksWithItsKeys) {
    PackerFolder& copy = Copy(L"工具 预设");
    ASSERT_TRUE(copy.Ready());
    ASSERT_EQ(Start(copy, std::wstring(kSettings) + L"\r\n[甲组]\r\n密码=ab"), 0);
    struct Case {
        const wchar_t* entry;
        const wchar_t* folder;
        const wchar_t* item;
        const wchar_t* password;
    };
    const Case cases[] = {{L"01", L"默认", L"默认的.txt", L"38wf"}, {L"02", L"甲组", L"甲组的.txt", L"ab"}};
    std::vector<std::wstring> classes;
    for (const Case& c : cases) {
        SCOPED_TRACE(Utf8Of(c.entry));
        const std::optional<std::wstring> clsid =
            DropTargetClassOf(Verb(L"*\\shell", copy) + L"\\shell\\" + c.entry);
        ASSERT_TRUE(clsid);
        classes.push_back(*clsid);
        const WideText folder = Items(c.folder, {{c.item, "preset"}});
        const DropResult drop = DropAsExplorer(*clsid, folder.units, Names({c.item}), Program(copy));
        ASSERT_TRUE(drop.dropped) << drop.failure;
        EXPECT_EQ(drop.exitCode, 0);
        const std::wstring archive = std::wstring(c.item).substr(0, std::wstring(c.item).size() - 4) + L".rar";
        const Opened opened = Open(folder / archive, c.password);
        EXPECT_EQ(opened.testExitCode, 0) << opened.output;
        EXPECT_EQ(opened.names, std::vector<std::wstring>{c.item}) << opened.output;
    }
    EXPECT_NE(classes[0], classes[1]);
}

// COM starts a server by its path as it stands: a copy in a folder whose path holds "%1", which
// a verb's command cannot name, packs through its entry.
TEST_F(SelectionDrop, ACopyWhosePathHoldsAPercentPacksThroughItsEntry) {
    PackerFolder& copy = Copy(L"100%1下载");
    ASSERT_TRUE(copy.Ready());
    ASSERT_EQ(Start(copy, kSettings), 0);
    const std::optional<std::wstring> files = DropTargetClassOf(Verb(L"*\\shell", copy));
    ASSERT_TRUE(files) << "no entry";
    const WideText folder = Items(L"百分号", {{L"报告.txt", "report"}});
    const DropResult drop = DropAsExplorer(*files, folder.units, Names({L"报告.txt"}), Program(copy));
    ASSERT_TRUE(drop.dropped) << drop.failure;
    EXPECT_EQ(drop.exitCode, 0);
    const Opened opened = Open(folder / L"报告.rar", L"38wf");
    EXPECT_EQ(opened.names, std::vector<std::wstring>{L"报告.txt"}) << opened.output;
}

// A server started without a drop (a creation Explorer gave up, a start by hand) serves for a
// short while, then ends by itself, having packed nothing.
TEST_F(SelectionDrop, AServerWithoutADropEndsByItself) {
    PackerFolder& copy = Copy(L"工具");
    ASSERT_TRUE(copy.Ready());
    ASSERT_EQ(Start(copy, kSettings), 0);
    const std::optional<Bytes> before = copy.Log();
    const ULONGLONG start = GetTickCount64();
    EXPECT_EQ(copy.Run({WideText{L"-Embedding"}}, temp_.Path()), 0);
    const ULONGLONG served = GetTickCount64() - start;
    EXPECT_GE(served, 10000u) << "it did not wait to serve";
    EXPECT_LT(served, 60000u);
    EXPECT_EQ(copy.Log(), before) << "nothing was packed, nothing said";
}

// A copy deleted with its folder leaves entries that would start nothing: the next start of
// another copy removes them, their classes too, and keeps its own.
TEST_F(SelectionDrop, ADeletedCopysEntriesGoAtTheNextStartOfAnother) {
    PackerFolder& gone = Copy(L"删掉的");
    PackerFolder& other = Copy(L"留下的");
    ASSERT_TRUE(gone.Ready() && other.Ready());
    ASSERT_EQ(Start(gone, kSettings), 0);
    ASSERT_EQ(Start(other, kSettings), 0);
    const std::wstring goneVerb = Verb(L"*\\shell", gone);
    const std::optional<std::wstring> goneClass = DropTargetClassOf(goneVerb);
    ASSERT_TRUE(goneClass);
    const std::wstring otherVerb = Verb(L"*\\shell", other);
    ASSERT_TRUE(DeleteFileW(gone.Program().CStr()));
    // An entry that names no program at all (a copy's start that could not finish writing it)
    // is that copy's to finish: another copy leaves it.
    const std::wstring unfinished = L"*\\shell\\packer.fedcba9876543210fedcba9876543210";
    HKEY made = nullptr;
    ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, UnderClasses(unfinished).c_str(), 0, nullptr, 0, KEY_ALL_ACCESS,
                              nullptr, &made, nullptr),
              ERROR_SUCCESS);
    RegCloseKey(made);

    ASSERT_EQ(Start(other, kSettings), 0);
    const std::vector<std::wstring> verbs = Subkeys(L"*\\shell");
    const bool unfinishedLeft =
        std::find(verbs.begin(), verbs.end(), unfinished.substr(std::wstring(L"*\\shell\\").size())) != verbs.end();
    RegDeleteTreeW(HKEY_CURRENT_USER, UnderClasses(unfinished).c_str());
    EXPECT_TRUE(unfinishedLeft);
    for (const wchar_t* place : {L"*\\shell", L"Directory\\shell", L"Directory\\Background\\shell"})
        EXPECT_TRUE(Subkeys(std::wstring(place) + goneVerb.substr(goneVerb.find(L'\\', 2))).empty() &&
                    !StringValue(std::wstring(place) + goneVerb.substr(goneVerb.find(L'\\', 2)), nullptr))
            << Utf8Of(place);
    EXPECT_FALSE(StringValue(L"CLSID\\" + *goneClass, nullptr)) << "the class stays";
    EXPECT_TRUE(DropTargetClassOf(otherVerb));
}


// Copies beside each other share one data folder and so one identity (packer.exe beside
// packer（仅存储）.exe): they have one entry, with the presets' submenu, which either start
// leaves as it is; neither renews the identity the other keeps.
TEST_F(SelectionDrop, CopiesSharingADataFolderHaveOneEntry) {
    PackerFolder& copy = Copy(L"两份");
    ASSERT_TRUE(copy.Ready());
    const std::wstring sibling = (temp_ / L"两份" / L"packer（仅存储）.exe").units;
    ASSERT_TRUE(CopyFileW(Program(copy).c_str(), sibling.c_str(), TRUE));
    const std::wstring settings = std::wstring(L"[初始化]\r\n密码=38wf\r\n文件名带密码=假\r\n") + kSettings +
                                   L"\r\n[仅存储]\r\n压缩方式=存储\r\n";
    ASSERT_TRUE(copy.WriteSettingsFile(GbkBytes(settings)));
    ASSERT_EQ(copy.Run({}, temp_.Path()), 0);
    const std::optional<Bytes> identity = ReadWholeFile(copy.Data() / kMenuIdentityFileName);
    ASSERT_TRUE(identity);
    const std::vector<std::string> before = EntriesRunning({Program(copy), sibling});
    ASSERT_EQ(before.size(), 3u);

    for (int start = 0; start < 2; ++start) {
        SCOPED_TRACE(start == 0 ? "the copy beside it" : "the first again");
        ASSERT_EQ(RunAndWait(WideText{L"\"" + (start == 0 ? sibling : Program(copy)) + L"\""}, temp_.Path()), 0);
        EXPECT_EQ(ReadWholeFile(copy.Data() / kMenuIdentityFileName), identity);
        EXPECT_EQ(EntriesRunning({Program(copy), sibling}), before) << "one entry for both";
        const std::vector<std::wstring> entries = Subkeys(Verb(L"*\\shell", copy) + L"\\shell");
        EXPECT_EQ(entries.size(), 2u) << "默认 and 仅存储";
        EXPECT_EQ(Shown(StringValue(L"CLSID\\" +
                                        DropTargetClassOf(Verb(L"*\\shell", copy) + L"\\shell\\02").value_or(L"") +
                                        L"\\LocalServer32",
                                    nullptr)),
                  Shown(L"\"" + Program(copy) + L"\" \"|预设=仅存储\""));
    }
    ASSERT_TRUE(DeleteFileW(sibling.c_str()));
}

}  // namespace
