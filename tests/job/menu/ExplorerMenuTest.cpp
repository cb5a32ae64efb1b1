// Explorer's entry 加密压缩, as Wine's real registry holds it after packer.exe starts: what a
// start with 右键菜单=真 writes for files, folders and a folder's background, that the command
// packs what Explorer hands it, how a moved and a copied folder find their entries, that a
// start without the key removes every key the copy made and nothing of another copy's, and
// that a start with nothing to change writes nothing. These tests share the current user's
// classes key, so ctest runs them one at a time (RESOURCE_LOCK).
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "job/data/DataFileNames.h"
#include "job/menu/ExplorerMenu.h"
#include "support/ClassesKeys.h"
#include "support/ExplorerDrop.h"
#include "support/Files.h"
#include "support/Gbk.h"
#include "support/ImportHook.h"
#include "support/OpenedArchive.h"
#include "support/PackerFolder.h"
#include "support/Process.h"
#include "support/ReadOnlyFolder.h"
#include "support/ScopedEnvironment.h"
#include "support/TempFolder.h"

namespace {

// The three places, as the shell reads them below HKEY_CURRENT_USER\Software\Classes.
constexpr wchar_t kFiles[] = L"*\\shell";
constexpr wchar_t kFolders[] = L"Directory\\shell";
constexpr wchar_t kBackground[] = L"Directory\\Background\\shell";
constexpr const wchar_t* kPlaces[] = {kFiles, kFolders, kBackground};

// A REG_SZ value's data exactly as stored, terminator included; absent when it is missing.
std::optional<std::wstring> StoredUnits(const std::wstring& path, const wchar_t* name) {
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, UnderClasses(path).c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS)
        return std::nullopt;
    DWORD type = 0, size = 0;
    std::optional<std::wstring> units;
    if (RegQueryValueExW(key, name, nullptr, &type, nullptr, &size) == ERROR_SUCCESS && type == REG_SZ) {
        std::wstring data(size / sizeof(wchar_t), L'x');
        if (RegQueryValueExW(key, name, nullptr, &type, reinterpret_cast<BYTE*>(data.data()), &size) == ERROR_SUCCESS)
            units = data.substr(0, size / sizeof(wchar_t));
    }
    RegCloseKey(key);
    return units;
}

bool KeyExists(const std::wstring& path) {
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, UnderClasses(path).c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) return false;
    RegCloseKey(key);
    return true;
}

// Subkeys and values of a key; absent when it is missing.
std::optional<DWORD> ContentCount(const std::wstring& path) {
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, UnderClasses(path).c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS)
        return std::nullopt;
    DWORD subkeys = 0, values = 0;
    RegQueryInfoKeyW(key, nullptr, nullptr, nullptr, &subkeys, nullptr, nullptr, &values, nullptr, nullptr, nullptr,
                     nullptr);
    RegCloseKey(key);
    return subkeys + values;
}

// A verb as the shell finds it.
struct Verb {
    std::wstring place;
    std::wstring name;
    std::optional<std::wstring> text, icon, multiSelect, command;
};

// What starts the verb's program: its command, or the server of the class its drop target names.
std::optional<std::wstring> StartOf(const std::wstring& path) {
    if (std::optional<std::wstring> command = StringValue(path + L"\\command", nullptr)) return command;
    const std::optional<std::wstring> clsid = DropTargetClassOf(path);
    return clsid ? StringValue(L"CLSID\\" + *clsid + L"\\LocalServer32", nullptr) : std::nullopt;
}

Verb ReadVerb(const std::wstring& place, const std::wstring& name) {
    const std::wstring path = place + L"\\" + name;
    return {place,
            name,
            StringValue(path, nullptr),
            StringValue(path, L"Icon"),
            StringValue(path, L"MultiSelectModel"),
            StartOf(path)};
}

// Every verb whose command runs the program, in any of the three places.
std::vector<Verb> VerbsRunning(const std::wstring& program) {
    std::vector<Verb> verbs;
    const std::wstring quoted = L"\"" + program + L"\"";
    for (const wchar_t* place : kPlaces)
        for (const std::wstring& name : Subkeys(place)) {
            const Verb verb = ReadVerb(place, name);
            if (verb.command && verb.command->compare(0, quoted.size(), quoted) == 0) verbs.push_back(verb);
        }
    return verbs;
}

// Every key of that name in the three places, whatever it holds.
std::vector<std::wstring> KeysNamed(const std::wstring& name) {
    std::vector<std::wstring> keys;
    for (const wchar_t* place : kPlaces)
        if (KeyExists(std::wstring(place) + L"\\" + name)) keys.push_back(place);
    return keys;
}

class ExplorerMenuStart : public ::testing::Test {
protected:
    // Removes the identity a start with the key wrote, as a folder given without one is.
    static bool RemoveFileOrNothing(const PackerFolder& copy) {
        const WideText file = copy.Data() / kMenuIdentityFileName;
        return !PathExists(file) || DeleteFileW(file.CStr());
    }
    void TearDown() override {
        // Whatever a failed test left behind goes, so that no later run finds it.
        for (const auto& copy : copies_)
            for (const Verb& verb : VerbsRunning(Program(*copy)))
                RemoveVerbAndItsClasses(verb.place + L"\\" + verb.name);
    }

    // A copy of packer.exe in a folder of the test's own.
    PackerFolder& Copy(const wchar_t* folder, DataFolder data = DataFolder::Prepared) {
        copies_.push_back(std::make_unique<PackerFolder>(temp_ / folder, data));
        return *copies_.back();
    }
    static std::wstring Program(const PackerFolder& copy) { return copy.Program().units; }
    // A start without an item, as a double-click makes, with these settings lines.
    long Start(const PackerFolder& copy, const wchar_t* lines) const {
        if (!copy.WriteSettings(L"38wf", L"假", lines)) return -2;
        return copy.Run({}, temp_.Path());
    }
    // The identity file holds ASCII hex digits.
    static std::optional<Bytes> Identity(const PackerFolder& copy) {
        return ReadWholeFile(copy.Data() / kMenuIdentityFileName);
    }

    // The copy's entries after a start with the key: one verb of one name in each place.
    std::wstring ExpectEntries(const PackerFolder& copy) const {
        const std::vector<Verb> verbs = VerbsRunning(Program(copy));
        EXPECT_EQ(verbs.size(), 3u);
        if (verbs.empty()) return {};
        for (const Verb& verb : verbs) EXPECT_EQ(verb.name, verbs.front().name) << Utf8Of(verb.place);
        EXPECT_EQ(KeysNamed(verbs.front().name).size(), 3u);
        return verbs.front().name;
    }

    TempFolder temp_;
    std::vector<std::unique_ptr<PackerFolder>> copies_;
};

// What the shell reads: the verb's text and icon in each place; where items are selected, a
// drop target whose class's server is this packer.exe and no command (Explorer would start it
// once per item), and the model that shows it for any number of them; on a background, the
// command running it on the open folder ("%V"). One verb name in every place, so that a
// selection of files and folders together shows it too.
TEST_F(ExplorerMenuStart, WithTheKeyTheEntryRunsThisProgramInThreePlaces) {
    PackerFolder& copy = Copy(L"工具 甲");
    ASSERT_TRUE(copy.Ready());
    ASSERT_EQ(Start(copy, L"右键菜单=真"), 0);

    const std::wstring program = Program(copy);
    const std::wstring name = ExpectEntries(copy);
    ASSERT_FALSE(name.empty());
    struct Expected {
        const wchar_t* place;
        const wchar_t* command;
        std::optional<std::wstring> multiSelect;
    };
    const Expected expected[] = {
        {kFiles, L"", L"Player"},
        {kFolders, L"", L"Player"},
        {kBackground, L" \"%V\"", std::nullopt},
    };
    for (const Expected& e : expected) {
        const Verb verb = ReadVerb(e.place, name);
        SCOPED_TRACE(Utf8Of(e.place));
        EXPECT_EQ(Shown(verb.command), Shown(L"\"" + program + L"\"" + e.command));
        EXPECT_EQ(Shown(verb.text), Shown(L"加密压缩"));
        EXPECT_EQ(Shown(verb.icon), Shown(L"\"" + program + L"\",0"));
        EXPECT_EQ(Shown(verb.multiSelect), Shown(e.multiSelect));
        EXPECT_EQ(StringValue(std::wstring(e.place) + L"\\" + name + L"\\command", nullptr).has_value(),
                  e.multiSelect == std::nullopt);
    }
    EXPECT_EQ(Shown(DropTargetClassOf(std::wstring(kFiles) + L"\\" + name)),
              Shown(DropTargetClassOf(std::wstring(kFolders) + L"\\" + name)))
        << "one class for files and folders";
    // The name carries the identity kept in the data folder.
    ASSERT_TRUE(Identity(copy));
    EXPECT_EQ(name, L"packer." + copy.MenuIdentity());
}

// The shell reads a REG_SZ value up to its zero unit: each value is stored with exactly one.
TEST_F(ExplorerMenuStart, EveryValueIsStoredWithOneTerminatingZero) {
    PackerFolder& copy = Copy(L"工具 乙");
    ASSERT_TRUE(copy.Ready());
    ASSERT_EQ(Start(copy, L"右键菜单=真"), 0);
    const std::wstring name = ExpectEntries(copy);
    ASSERT_FALSE(name.empty());
    for (const wchar_t* place : kPlaces) {
        const std::wstring verb = std::wstring(place) + L"\\" + name;
        const std::optional<std::wstring> clsid = DropTargetClassOf(verb);
        std::vector<std::pair<std::wstring, const wchar_t*>> values = {{verb, nullptr}, {verb, L"Icon"}};
        if (clsid) {
            values.push_back({verb + L"\\DropTarget", L"CLSID"});
            values.push_back({L"CLSID\\" + *clsid, nullptr});
            values.push_back({L"CLSID\\" + *clsid + L"\\LocalServer32", nullptr});
        } else {
            values.push_back({verb + L"\\command", nullptr});
        }
        for (const auto& [path, value] : values) {
            SCOPED_TRACE(Utf8Of(value ? path + L" " + value : path));
            const std::optional<std::wstring> stored = StoredUnits(path, value);
            ASSERT_TRUE(stored);
            ASSERT_FALSE(stored->empty());
            EXPECT_EQ(stored->find(L'\0'), stored->size() - 1);
        }
    }
}

// The background's command as Explorer runs it: the placeholder replaced by the folder that is
// open, run in that folder's folder; the archive lies beside it. (The entries of files and
// folders are dropped on as Explorer does it: SelectionDropTest.cpp.)
TEST_F(ExplorerMenuStart, TheCommandAsExplorerRunsItPacksTheItemBesideItself) {
    PackerFolder& copy = Copy(L"packer");
    ASSERT_TRUE(copy.Ready());
    ASSERT_EQ(Start(copy, L"右键菜单=真"), 0);
    const WideText items = temp_ / L"items";
    ASSERT_TRUE(MakeFolder(items));
    const auto item = [&](const wchar_t* name) { return items / name; };
    ASSERT_TRUE(WriteWholeFile(item(L"报告 2024.docx"), BytesOf("report")));
    ASSERT_TRUE(MakeFolder(item(L"项目")));
    ASSERT_TRUE(WriteWholeFile(item(L"项目\\说明.txt"), BytesOf("readme")));
    ASSERT_TRUE(MakeFolder(item(L"照片")));
    ASSERT_TRUE(WriteWholeFile(item(L"照片\\海边.jpg"), Incompressible(64 * 1024)));
    const std::wstring name = ExpectEntries(copy);
    ASSERT_FALSE(name.empty());

    struct Case {
        const wchar_t* place;
        const wchar_t* placeholder;
        const wchar_t* item;
        const wchar_t* archive;
        std::vector<std::wstring> names;
    };
    const Case cases[] = {
        {kBackground, L"%V", L"项目", L"项目.rar", Sorted({L"项目", L"项目/说明.txt"})},
        {kBackground, L"%V", L"照片", L"照片.rar", Sorted({L"照片", L"照片/海边.jpg"})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Utf8Of(c.place));
        const std::optional<std::wstring> command = ReadVerb(c.place, name).command;
        ASSERT_TRUE(command);
        std::wstring line = *command;
        const std::size_t at = line.find(c.placeholder);
        ASSERT_NE(at, std::wstring::npos) << Utf8Of(line);
        line.replace(at, 2, item(c.item).units);
        EXPECT_EQ(RunAndWait(WideText{line}, items), 0) << Utf8Of(line);
        const Opened opened = Open(item(c.archive), L"38wf");
        EXPECT_EQ(opened.testExitCode, 0) << opened.output;
        EXPECT_EQ(opened.names, c.names) << opened.output;
    }
}

// A copy in a folder whose path holds "%": its drop targets' server is started by the path as
// it stands (COM replaces nothing there), while the background's command names it by the
// short 8.3 path, where that holds no "%". Where it does, the background has no entry, which
// would run nothing, and the log says why; files and folders keep theirs.
TEST_F(ExplorerMenuStart, APercentInTheProgramsPathLeavesTheCommandWorkingOrIsRefusedWithAReason) {
    const WideText items = temp_ / L"items";
    ASSERT_TRUE(MakeFolder(items));
    ASSERT_TRUE(MakeFolder(items + WideText{L"\\"} + WideText{L"资料"}));
    {
        SCOPED_TRACE("a % late in a long name");
        PackerFolder& copy = Copy(L"packer-version-2024 100%1");
        ASSERT_TRUE(copy.Ready());
        ASSERT_EQ(Start(copy, L"右键菜单=真\r\n日志=真"), 0);
        const std::wstring name = L"packer." + copy.MenuIdentity();
        EXPECT_EQ(Shown(ReadVerb(kFiles, name).command), Shown(L"\"" + Program(copy) + L"\""));
        const std::optional<std::wstring> command = ReadVerb(kBackground, name).command;
        ASSERT_TRUE(command) << "no entry";
        EXPECT_EQ(command->find(L'%'), command->rfind(L"%V")) << Utf8Of(*command);
        const std::wstring line = AsExplorerExpands(*command, (items / L"资料").units);
        EXPECT_EQ(RunAndWait(WideText{line}, items), 0) << Utf8Of(line);
        const Opened opened = Open(items + WideText{L"\\"} + WideText{L"资料.rar"}, L"38wf");
        EXPECT_EQ(opened.names, std::vector<std::wstring>{L"资料"}) << opened.output;
        for (const std::wstring& logged : ReadLog(copy.Log()).lines)
            EXPECT_EQ(logged.find(L"右键菜单"), std::wstring::npos) << "a copy that has its entry says nothing of it";
        ASSERT_EQ(Start(copy, L""), 0);
        EXPECT_TRUE(KeysNamed(name).empty());
    }
    {
        SCOPED_TRACE("a % among the first letters");
        PackerFolder& copy = Copy(L"%1下载");
        ASSERT_TRUE(copy.Ready());
        ASSERT_EQ(Start(copy, L"右键菜单=真\r\n日志=真"), 0);
        const std::wstring name = L"packer." + copy.MenuIdentity();
        EXPECT_EQ(KeysNamed(name), (std::vector<std::wstring>{kFiles, kFolders}));
        EXPECT_EQ(Shown(ReadVerb(kFolders, name).command), Shown(L"\"" + Program(copy) + L"\""));
        const LogLines log = ReadLog(copy.Log());
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_EQ(log.lines[0], Program(copy) + L"\t" +
                                    L"右键菜单：文件夹空白处未加入：packer.exe 的路径含有 %，资源管理器会改写空白处菜单的命令"
                                    L"（文件和文件夹上的菜单项照常可用；请把 packer 放到路径不含 % 的文件夹）");
        ASSERT_EQ(Start(copy, L""), 0);
        EXPECT_TRUE(KeysNamed(name).empty());
    }
}

// A key the copy cannot write leaves its entry incomplete: with 日志=真 the start says so, and
// the next start, finding the key writable, completes the entry and says nothing. The key
// refuses for real: the copy's verb is made volatile beforehand, and the registry keeps no
// lasting key under a volatile one (ERROR_CHILD_MUST_BE_VOLATILE).
TEST_F(ExplorerMenuStart, AKeyThatCannotBeWrittenGetsALogLine) {
    PackerFolder& copy = Copy(L"packer");
    ASSERT_TRUE(copy.Ready());
    const std::string identity = "0123456789abcdef0123456789abcdef";
    ASSERT_TRUE(WriteWholeFile(copy.Data() / kMenuIdentityFileName, BytesOf(identity)));
    const std::wstring verb = std::wstring(kFiles) + L"\\packer." + std::wstring(identity.begin(), identity.end());
    // The place itself lasting, as Explorer's own keys are: only the verb is volatile.
    for (const std::pair<std::wstring, DWORD>& key : {std::pair<std::wstring, DWORD>{kFiles, REG_OPTION_NON_VOLATILE},
                                                      std::pair<std::wstring, DWORD>{verb, REG_OPTION_VOLATILE}}) {
        HKEY made = nullptr;
        ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, UnderClasses(key.first).c_str(), 0, nullptr, key.second,
                                  KEY_ALL_ACCESS, nullptr, &made, nullptr),
                  ERROR_SUCCESS);
        RegCloseKey(made);
    }
    const long exitCode = Start(copy, L"右键菜单=真\r\n日志=真");
    const bool commandWritten = StringValue(verb + L"\\DropTarget", L"CLSID").has_value();
    RegDeleteTreeW(HKEY_CURRENT_USER, UnderClasses(verb).c_str());
    ASSERT_EQ(exitCode, 0);
    ASSERT_FALSE(commandWritten) << "the registry took a lasting key under a volatile one";
    LogLines log = ReadLog(copy.Log());
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0], Program(copy) + L"\t" +
                                L"右键菜单：出错：注册表里的菜单项未能全部读取或写入，下次启动 packer.exe 时再试");

    ASSERT_EQ(Start(copy, L"右键菜单=真\r\n日志=真"), 0);
    EXPECT_EQ(ExpectEntries(copy), L"packer." + std::wstring(identity.begin(), identity.end()));
    log = ReadLog(copy.Log());
    EXPECT_EQ(log.lines.size(), 1u) << "a start that completed the entry says nothing";
}

// Copies that cannot write beside themselves share the per-user data folder, and a copy whose
// complete data folder is read-only can keep no identity there: each still has entries of its
// own, which a start of another copy leaves as they are.
TEST_F(ExplorerMenuStart, CopiesWithoutADataFolderOfTheirOwnKeepTheirOwnEntries) {
    const ScopedEnvironment appData(L"APPDATA", (temp_ / L"appdata").units);
    ASSERT_TRUE(MakeFolder(temp_ / L"appdata"));
    PackerFolder& first = Copy(L"只读一", DataFolder::Missing);
    PackerFolder& second = Copy(L"只读二", DataFolder::Missing);
    PackerFolder& given = Copy(L"管理员设置");
    ASSERT_TRUE(first.Ready() && second.Ready() && given.Ready());
    // The administrator's complete data folder: settings, comment and archiver, then read-only.
    ASSERT_TRUE(given.WriteSettings(L"38wf", L"假", L"右键菜单=真"));
    ASSERT_EQ(given.Run({}, temp_.Path()), 0);
    ASSERT_TRUE(RemoveFileOrNothing(given));
    const ReadOnlyFolder givenReadOnly(temp_ / L"管理员设置");
    ASSERT_TRUE(givenReadOnly.Mounted());
    // The per-user folder's settings, written by the first start of either copy.
    {
        const ReadOnlyFolder firstReadOnly(temp_ / L"只读一");
        const ReadOnlyFolder secondReadOnly(temp_ / L"只读二");
        ASSERT_TRUE(firstReadOnly.Mounted() && secondReadOnly.Mounted());
        ASSERT_EQ(first.Run({}, temp_.Path()), 0);
        const WideText shared = temp_ / L"appdata\\packer\\data\\压缩配置.ini";
        ASSERT_TRUE(WriteWholeFile(shared, GbkBytes(L"[初始化]\r\n密码=38wf\r\n文件名带密码=假\r\n右键菜单=真\r\n")));
        for (int round = 0; round < 2; ++round) {
            SCOPED_TRACE(round == 0 ? "first starts" : "starts again, in turn");
            ASSERT_EQ(first.Run({}, temp_.Path()), 0);
            ASSERT_EQ(second.Run({}, temp_.Path()), 0);
            ASSERT_EQ(given.Run({}, temp_.Path()), 0);
            const std::wstring a = ExpectEntries(first);
            const std::wstring b = ExpectEntries(second);
            const std::wstring c = ExpectEntries(given);
            EXPECT_NE(a, b);
            EXPECT_NE(a, c);
            EXPECT_NE(b, c);
        }
        for (PackerFolder* copy : {&first, &second}) {
            ASSERT_TRUE(WriteWholeFile(shared, GbkBytes(L"[初始化]\r\n密码=38wf\r\n文件名带密码=假\r\n")));
            ASSERT_EQ(copy->Run({}, temp_.Path()), 0);
        }
        EXPECT_TRUE(VerbsRunning(Program(first)).empty());
        EXPECT_TRUE(VerbsRunning(Program(second)).empty());
        EXPECT_EQ(VerbsRunning(Program(given)).size(), 3u) << "another copy's entries stay";
    }
}

// The data folder moves with packer.exe, and with it the identity: the same entries are
// pointed at the new place, and none is left running the old one.
TEST_F(ExplorerMenuStart, AMovedCopyPointsItsEntriesAtItsNewPlace) {
    PackerFolder& before = Copy(L"旧位置");
    ASSERT_TRUE(before.Ready());
    ASSERT_EQ(Start(before, L"右键菜单=真"), 0);
    const std::wstring name = ExpectEntries(before);
    ASSERT_FALSE(name.empty());

    ASSERT_TRUE(MoveFileW((temp_ / L"旧位置").CStr(), (temp_ / L"新位置").CStr()));
    // Its data folder came along.
    PackerFolder& after = Copy(L"新位置", DataFolder::Missing);
    ASSERT_TRUE(after.Ready());
    ASSERT_EQ(Start(after, L"右键菜单=真"), 0);

    EXPECT_EQ(ExpectEntries(after), name);
    EXPECT_TRUE(VerbsRunning(Program(before)).empty());
}

// A whole folder copied carries the identity along, while the copy it was made from still
// runs there: the new copy takes an identity and entries of its own, the first keeps its
// entries, and each removes only its own.
TEST_F(ExplorerMenuStart, ACopiedFolderTakesEntriesOfItsOwn) {
    PackerFolder& first = Copy(L"原件");
    ASSERT_TRUE(first.Ready());
    ASSERT_EQ(Start(first, L"右键菜单=真"), 0);
    const std::wstring firstName = ExpectEntries(first);
    ASSERT_FALSE(firstName.empty());
    PackerFolder& second = Copy(L"副本");
    ASSERT_TRUE(second.Ready());
    const std::optional<Bytes> identity = Identity(first);
    ASSERT_TRUE(identity);
    ASSERT_TRUE(WriteWholeFile(second.Data() / kMenuIdentityFileName, *identity));

    ASSERT_EQ(Start(second, L"右键菜单=真"), 0);
    const std::wstring secondName = ExpectEntries(second);
    EXPECT_NE(secondName, firstName);
    EXPECT_NE(Identity(second), identity);
    EXPECT_EQ(ExpectEntries(first), firstName);

    ASSERT_EQ(Start(second, L"右键菜单=假"), 0);
    EXPECT_TRUE(VerbsRunning(Program(second)).empty());
    EXPECT_TRUE(KeysNamed(secondName).empty());
    EXPECT_EQ(ExpectEntries(first), firstName);
}

// Without 右键菜单=真 the copy's verbs go whole, commands included, and so do the keys above
// them that hold nothing else once every copy's entries are gone. Another copy's entries stay
// as they are, value for value. A copy whose identity file was deleted still knows its
// entries by the program they run.
struct RemovalCase {
    const char* name;
    const wchar_t* lines;
    bool identityDeleted;
};
void PrintTo(const RemovalCase& c, std::ostream* out) { *out << c.name; }

class ExplorerMenuRemoval : public ExplorerMenuStart, public ::testing::WithParamInterface<RemovalCase> {};

TEST_P(ExplorerMenuRemoval, RemovesEveryKeyOfThisCopyAndNothingElse) {
    const RemovalCase& c = GetParam();
    PackerFolder& copy = Copy(L"这份");
    PackerFolder& other = Copy(L"那份");
    ASSERT_TRUE(copy.Ready() && other.Ready());
    ASSERT_EQ(Start(copy, L"右键菜单=真"), 0);
    ASSERT_EQ(Start(other, L"右键菜单=真"), 0);
    const std::wstring name = ExpectEntries(copy);
    const std::wstring otherName = ExpectEntries(other);
    ASSERT_FALSE(name.empty());
    std::vector<std::string> otherBefore;
    for (const Verb& verb : VerbsRunning(Program(other)))
        otherBefore.push_back(Utf8Of(verb.place) + Shown(verb.text) + Shown(verb.icon) + Shown(verb.command));
    const std::wstring classBefore = DropTargetClassOf(std::wstring(kFiles) + L"\\" + name).value_or(L"none");
    if (c.identityDeleted) {
        ASSERT_TRUE(DeleteFileW((copy.Data() / kMenuIdentityFileName).CStr()));
    }

    ASSERT_EQ(Start(copy, c.lines), 0);

    EXPECT_TRUE(VerbsRunning(Program(copy)).empty());
    EXPECT_TRUE(KeysNamed(name).empty());
    EXPECT_FALSE(StringValue(L"CLSID\\" + classBefore, nullptr)) << "the class stays";
    std::vector<std::string> otherAfter;
    for (const Verb& verb : VerbsRunning(Program(other)))
        otherAfter.push_back(Utf8Of(verb.place) + Shown(verb.text) + Shown(verb.icon) + Shown(verb.command));
    EXPECT_EQ(otherAfter, otherBefore);

    ASSERT_EQ(Start(other, L"右键菜单=假"), 0);
    EXPECT_TRUE(KeysNamed(otherName).empty());
    for (const wchar_t* parent : {L"*\\shell", L"*", L"Directory\\Background\\shell", L"Directory\\Background",
                                  L"Directory\\shell", L"Directory"}) {
        const std::optional<DWORD> content = ContentCount(parent);
        EXPECT_TRUE(!content || *content > 0) << Utf8Of(parent) << " is left empty";
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ExplorerMenuRemoval,
                         ::testing::Values(RemovalCase{"KeyNo", L"右键菜单=假", false},
                                           RemovalCase{"KeyMissing", L"", false},
                                           RemovalCase{"KeyNotYes", L"右键菜单=开", false},
                                           RemovalCase{"IdentityDeleted", L"右键菜单=假", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Every call that writes the registry or puts a file in place, counted while hooked.
int writes = 0;
const ImportHook* setValueHook = nullptr;
const ImportHook* createKeyHook = nullptr;
const ImportHook* deleteTreeHook = nullptr;
const ImportHook* deleteKeyHook = nullptr;
const ImportHook* moveFileHook = nullptr;
const ImportHook* deleteValueHook = nullptr;
template <typename Signature>
Signature Real(const ImportHook* hook) {
    return reinterpret_cast<Signature>(hook->Original());
}
LSTATUS WINAPI CountedSetValue(HKEY key, LPCWSTR name, DWORD reserved, DWORD type, const BYTE* data, DWORD size) {
    ++writes;
    return Real<decltype(&RegSetValueExW)>(setValueHook)(key, name, reserved, type, data, size);
}
LSTATUS WINAPI CountedCreateKey(HKEY key, LPCWSTR subkey, DWORD reserved, LPWSTR keyClass, DWORD options, REGSAM access,
                                LPSECURITY_ATTRIBUTES security, PHKEY result, LPDWORD disposition) {
    ++writes;
    return Real<decltype(&RegCreateKeyExW)>(createKeyHook)(key, subkey, reserved, keyClass, options, access, security,
                                                           result, disposition);
}
LSTATUS WINAPI CountedDeleteTree(HKEY key, LPCWSTR subkey) {
    ++writes;
    return Real<decltype(&RegDeleteTreeW)>(deleteTreeHook)(key, subkey);
}
LSTATUS WINAPI CountedDeleteKey(HKEY key, LPCWSTR subkey) {
    ++writes;
    return Real<decltype(&RegDeleteKeyW)>(deleteKeyHook)(key, subkey);
}
LSTATUS WINAPI CountedDeleteValue(HKEY key, LPCWSTR name) {
    ++writes;
    return Real<decltype(&RegDeleteValueW)>(deleteValueHook)(key, name);
}
BOOL WINAPI CountedMoveFile(LPCWSTR from, LPCWSTR to, DWORD flags) {
    ++writes;
    return Real<decltype(&MoveFileExW)>(moveFileHook)(from, to, flags);
}

// Wine's registry keeps a key's last-write time when a value is set to what it holds, so the
// time cannot tell a start that writes the same values again from one that writes nothing:
// the calls are counted instead, in this process, on the step every start runs.
TEST_F(ExplorerMenuStart, AStartWithNothingToChangeWritesNothing) {
    PackerFolder& copy = Copy(L"不变");
    ASSERT_TRUE(copy.Ready());
    const WideText program{Program(copy)};
    const WideText dataDir = copy.Data() + WideText{L"\\"};
    const ImportHook setValue("advapi32.dll", "RegSetValueExW", reinterpret_cast<void*>(&CountedSetValue));
    const ImportHook createKey("advapi32.dll", "RegCreateKeyExW", reinterpret_cast<void*>(&CountedCreateKey));
    const ImportHook deleteTree("advapi32.dll", "RegDeleteTreeW", reinterpret_cast<void*>(&CountedDeleteTree));
    const ImportHook deleteKey("advapi32.dll", "RegDeleteKeyW", reinterpret_cast<void*>(&CountedDeleteKey));
    const ImportHook moveFile("kernel32.dll", "MoveFileExW", reinterpret_cast<void*>(&CountedMoveFile));
    const ImportHook deleteValue("advapi32.dll", "RegDeleteValueW", reinterpret_cast<void*>(&CountedDeleteValue));
    for (const ImportHook* hook : {&setValue, &createKey, &deleteTree, &deleteKey, &moveFile, &deleteValue})
        ASSERT_TRUE(hook->Installed());
    setValueHook = &setValue;
    createKeyHook = &createKey;
    deleteTreeHook = &deleteTree;
    deleteKeyHook = &deleteKey;
    moveFileHook = &moveFile;
    deleteValueHook = &deleteValue;

    for (const bool wanted : {true, false}) {
        SCOPED_TRACE(wanted ? "with the key" : "without it");
        writes = 0;
        EXPECT_EQ(MatchExplorerMenu(wanted, program, dataDir, Language::Simplified), MenuChange::Changed);
        EXPECT_GT(writes, 0);
        writes = 0;
        EXPECT_EQ(MatchExplorerMenu(wanted, program, dataDir, Language::Simplified), MenuChange::Unchanged);
        EXPECT_EQ(writes, 0);
    }
    EXPECT_TRUE(VerbsRunning(Program(copy)).empty());

    // The submenu of presets, and each change of it: written once, then left as it is.
    const std::vector<std::vector<WideText>> presetLists = {
        {WideText{L"仅存储"}, WideText{L"百度网盘"}}, {WideText{L"百度网盘"}}, {}, {WideText{L"仅存储"}}};
    for (const std::vector<WideText>& presets : presetLists) {
        SCOPED_TRACE(presets.size());
        writes = 0;
        EXPECT_EQ(MatchExplorerMenu(true, program, dataDir, Language::Simplified, presets),
                  MenuChange::Changed);
        EXPECT_GT(writes, 0);
        writes = 0;
        EXPECT_EQ(MatchExplorerMenu(true, program, dataDir, Language::Simplified, presets),
                  MenuChange::Unchanged);
        EXPECT_EQ(writes, 0);
    }

    // A start in another display language writes the entries' texts in it, once; the
    // commands (an open folder's background's: the other places name drop targets) stay.
    const std::wstring verb = L"packer." + copy.MenuIdentity();
    const std::vector<WideText> presets{WideText{L"仅存储"}};
    const std::wstring presetCommand = std::wstring(kBackground) + L"\\" + verb + L"\\shell\\02\\command";
    const std::optional<std::wstring> command = StringValue(presetCommand, nullptr);
    ASSERT_TRUE(command.has_value());
    const struct {
        Language language;
        const wchar_t* verb;
        const wchar_t* defaultEntry;
    } languages[] = {{Language::English, L"Pack with password", L"Default"},
                     {Language::Traditional, L"加密壓縮", L"預設"},
                     {Language::Simplified, L"加密压缩", L"默认"}};
    for (const auto& c : languages) {
        SCOPED_TRACE(Utf8Of(c.verb));
        writes = 0;
        EXPECT_EQ(MatchExplorerMenu(true, program, dataDir, c.language, presets), MenuChange::Changed);
        EXPECT_GT(writes, 0);
        writes = 0;
        EXPECT_EQ(MatchExplorerMenu(true, program, dataDir, c.language, presets), MenuChange::Unchanged);
        EXPECT_EQ(writes, 0);
        for (const wchar_t* place : kPlaces) {
            const std::wstring key = std::wstring(place) + L"\\" + verb;
            EXPECT_EQ(Shown(StringValue(key, nullptr)), Shown(std::wstring(c.verb))) << Utf8Of(place);
            EXPECT_EQ(Shown(StringValue(key, L"MUIVerb")), Shown(std::wstring(c.verb))) << Utf8Of(place);
            EXPECT_EQ(Shown(StringValue(key + L"\\shell\\01", nullptr)), Shown(std::wstring(c.defaultEntry)))
                << Utf8Of(place);
        }
        EXPECT_EQ(Shown(StringValue(presetCommand, nullptr)), Shown(command));
    }
    EXPECT_EQ(MatchExplorerMenu(false, program, dataDir, Language::Simplified), MenuChange::Changed);
    EXPECT_TRUE(KeysNamed(verb).empty());
}

}  // namespace
