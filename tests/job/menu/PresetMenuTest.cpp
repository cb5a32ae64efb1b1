// Explorer's entry with presets, as Wine's real registry holds it: one 加密压缩 in each of
// the three places opens a submenu (默认, then each preset in the file's order), each entry
// running this packer.exe with the preset's argument before the item; the submenu follows the
// settings as presets come, go and are renamed, and goes back to the single entry of today
// when the last preset goes. The entries run as Explorer runs them pack with their preset's
// keys, checked in the archives. These tests share the current user's classes key with the
// other menu tests, so ctest runs them one at a time (RESOURCE_LOCK).
#include <windows.h>

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "support/ClassesKeys.h"
#include "support/ExplorerDrop.h"
#include "support/Files.h"
#include "support/Gbk.h"
#include "support/OpenedArchive.h"
#include "support/PackerFolder.h"
#include "support/Process.h"
#include "support/TempFolder.h"

namespace {

constexpr const wchar_t* kPlaces[] = {L"*\\shell", L"Directory\\shell", L"Directory\\Background\\shell"};

// A key and everything below it, one line per key: its path below the verb, then each value
// and its data, sorted; for comparing the whole of an entry.
void Describe(const std::wstring& root, const std::wstring& below, std::vector<std::string>& lines) {
    const std::wstring path = below.empty() ? root : root + L"\\" + below;
    std::string line = Utf8Of(below);
    line += ":";
    for (const std::wstring& value : ValueNames(path)) {
        line += " ";
        line += Utf8Of(value);
        line += "=";
        line += Shown(StringValue(path, value == L"(default)" ? nullptr : value.c_str()));
    }
    lines.push_back(line);
    for (const std::wstring& name : Sorted(Subkeys(path))) Describe(root, below.empty() ? name : below + L"\\" + name, lines);
}
std::vector<std::string> Described(const std::wstring& verb) {
    std::vector<std::string> lines;
    Describe(verb, L"", lines);
    return lines;
}

// One entry of the submenu as the shell reads it.
// Its command is what starts the program: the command, or the server of its drop target's class.
struct SubEntry {
    std::wstring key;
    std::optional<std::wstring> text, multiSelect, command;
};

std::vector<SubEntry> SubEntries(const std::wstring& verb) {
    std::vector<SubEntry> entries;
    for (const std::wstring& name : Sorted(Subkeys(verb + L"\\shell"))) {
        const std::wstring path = verb + L"\\shell\\" + name;
        std::optional<std::wstring> start = StringValue(path + L"\\command", nullptr);
        if (const std::optional<std::wstring> clsid = DropTargetClassOf(path); clsid && !start)
            start = StringValue(L"CLSID\\" + *clsid + L"\\LocalServer32", nullptr);
        entries.push_back({name, StringValue(path, nullptr), StringValue(path, L"MultiSelectModel"), start});
    }
    return entries;
}

class PresetMenu : public ::testing::Test {
protected:
    void SetUp() override {
        copy_.emplace(temp_ / L"工具 预设");
        ASSERT_TRUE(copy_->Ready());
        program_ = copy_->Program().units;
        ASSERT_TRUE(MakeFolder(items_));
    }
    void TearDown() override {
        // Whatever a failed test left goes: every verb this copy's identity names.
        if (!copy_->MenuIdentity().empty())
            for (const wchar_t* place : kPlaces)
                RemoveVerbAndItsClasses(Verb(place));
    }
    // A start without items, as a double-click makes, with this settings file (UTF-8 lines).
    long Start(const wchar_t* settings) const {
        if (!copy_->WriteSettingsFile(GbkBytes(settings))) return -2;
        return copy_->Run({}, temp_.Path());
    }
    std::wstring Verb(const wchar_t* place) const {
        // A copy without an identity names no verb of its own.
        const std::wstring identity = copy_->MenuIdentity();
        return std::wstring(place) + L"\\packer." + (identity.empty() ? L"?" : identity);
    }
    std::wstring Quoted() const { return L"\"" + program_ + L"\""; }
    // A place's submenu entry as Explorer runs it on an item of the items folder: the command
    // with the item put in, or the drop on its drop target's class. The run's exit code.
    long RunAsExplorer(const wchar_t* place, const wchar_t* key, const wchar_t* name) const {
        const std::wstring entry = Verb(place) + L"\\shell\\" + key;
        if (const std::optional<std::wstring> command = StringValue(entry + L"\\command", nullptr))
            return RunAndWait(WideText{AsExplorerExpands(*command, Item(name).units)}, items_);
        const std::optional<std::wstring> clsid = DropTargetClassOf(entry);
        if (!clsid) return -2;
        const DropResult drop = DropAsExplorer(*clsid, items_.units, {name}, program_);
        return drop.dropped ? drop.exitCode : -3;
    }
    WideText Item(const wchar_t* name) const { return items_ / name; }

    TempFolder temp_;
    std::optional<PackerFolder> copy_;
    std::wstring program_;
    const WideText items_ = temp_ / L"items";
};

constexpr wchar_t kThreePresets[] =
    L"[初始化]\r\n密码=38wf\r\n文件名带密码=假\r\n右键菜单=真\r\n"
    L"[仅存储]\r\n压缩方式=存储\r\n[百度网盘]\r\n分卷大小=100k\r\n[A&B 组]\r\n密码=ab\r\n";

// What the shell reads in each place: the cascading verb (its text, icon, an empty
// SubCommands and no command of its own), and its entries in the order of their key names,
// 默认 first, then the presets in the file's order, each running this program with the
// preset's argument before the item; a "&" of a name shown as itself.
TEST_F(PresetMenu, WithPresetsEachPlaceHasOneEntryOpeningTheSubmenu) {
    ASSERT_EQ(Start(kThreePresets), 0);
    for (const wchar_t* place : kPlaces) {
        SCOPED_TRACE(Utf8Of(place));
        const std::wstring verb = Verb(place);
        const bool selection = std::wstring(place) != L"Directory\\Background\\shell";
        // Where items are selected the class's server gets them by the drop.
        const std::wstring item = selection ? L"" : L" \"%V\"";
        EXPECT_EQ(Shown(StringValue(verb, L"MUIVerb")), Shown(L"加密压缩"));
        EXPECT_EQ(Shown(StringValue(verb, nullptr)), Shown(L"加密压缩"));
        EXPECT_EQ(Shown(StringValue(verb, L"SubCommands")), Shown(L""));
        EXPECT_EQ(Shown(StringValue(verb, L"Icon")), Shown(Quoted() + L",0"));
        EXPECT_EQ(Shown(StringValue(verb + L"\\command", nullptr)), "(none)");
        const std::optional<std::wstring> multi = selection ? std::optional<std::wstring>(L"Player") : std::nullopt;
        EXPECT_EQ(Shown(StringValue(verb, L"MultiSelectModel")), Shown(multi));
        struct Expected {
            const wchar_t* key;
            const wchar_t* text;
            const wchar_t* argument;
        };
        const Expected expected[] = {{L"01", L"默认", L"|预设="},
                                     {L"02", L"仅存储", L"|预设=仅存储"},
                                     {L"03", L"百度网盘", L"|预设=百度网盘"},
                                     {L"04", L"A&&B 组", L"|预设=A&B 组"}};
        const std::vector<SubEntry> entries = SubEntries(verb);
        ASSERT_EQ(entries.size(), std::size(expected));
        for (std::size_t i = 0; i < entries.size(); ++i) {
            EXPECT_EQ(Utf8Of(entries[i].key), Utf8Of(expected[i].key));
            EXPECT_EQ(Shown(entries[i].text), Shown(expected[i].text));
            EXPECT_EQ(Shown(entries[i].multiSelect), Shown(multi));
            EXPECT_EQ(Shown(entries[i].command),
                      Shown(Quoted() + L" \"" + expected[i].argument + L"\"" + item));
        }
    }
}

// Every start makes the submenu match the file: a preset added, one renamed, one removed,
// then none, which brings back the single entry exactly as a copy that never had presets
// has it. The verb keeps its name throughout.
TEST_F(PresetMenu, TheSubmenuFollowsThePresetsAndGoesBackToTheSingleEntry) {
    ASSERT_EQ(Start(L"[初始化]\r\n密码=38wf\r\n文件名带密码=假\r\n右键菜单=真\r\n"), 0);
    std::vector<std::vector<std::string>> single;
    for (const wchar_t* place : kPlaces) single.push_back(Described(Verb(place)));
    ASSERT_EQ(single[0].size(), 2u) << "the verb and its command";

    struct Step {
        const char* name;
        const wchar_t* presets;
        std::vector<std::wstring> texts;
    };
    const Step steps[] = {
        {"one", L"[仅存储]\r\n压缩方式=存储\r\n", {L"默认", L"仅存储"}},
        {"added", L"[仅存储]\r\n压缩方式=存储\r\n[百度网盘]\r\n分卷大小=4000m\r\n", {L"默认", L"仅存储", L"百度网盘"}},
        {"renamed and reordered", L"[网盘]\r\n分卷大小=4000m\r\n[仅存储]\r\n压缩方式=存储\r\n", {L"默认", L"网盘", L"仅存储"}},
        {"removed", L"[网盘]\r\n分卷大小=4000m\r\n", {L"默认", L"网盘"}},
    };
    // Every class an entry named on the way: none may stay once its entry is gone.
    std::vector<std::wstring> classes;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        const std::wstring file = std::wstring(L"[初始化]\r\n密码=38wf\r\n文件名带密码=假\r\n右键菜单=真\r\n") + step.presets;
        ASSERT_EQ(Start(file.c_str()), 0);
        for (const wchar_t* place : kPlaces) {
            SCOPED_TRACE(Utf8Of(place));
            std::vector<std::wstring> texts;
            for (const SubEntry& entry : SubEntries(Verb(place))) {
                texts.push_back(entry.text.value_or(L"(none)"));
                ASSERT_TRUE(entry.command);
                const std::wstring argument = texts.back() == L"默认" ? L"|预设=" : L"|预设=" + texts.back();
                EXPECT_EQ(entry.command->find(L" \"" + argument + L"\""), Quoted().size()) << Utf8Of(*entry.command);
                if (const std::optional<std::wstring> clsid = DropTargetClassOf(Verb(place) + L"\\shell\\" + entry.key))
                    classes.push_back(*clsid);
            }
            EXPECT_EQ(texts, step.texts);
            EXPECT_EQ(Shown(StringValue(Verb(place) + L"\\command", nullptr)), "(none)");
        }
    }

    ASSERT_EQ(Start(L"[初始化]\r\n密码=38wf\r\n文件名带密码=假\r\n右键菜单=真\r\n"), 0);
    for (std::size_t i = 0; i < std::size(kPlaces); ++i) EXPECT_EQ(Described(Verb(kPlaces[i])), single[i]);

    ASSERT_EQ(Start(kThreePresets), 0);
    ASSERT_EQ(Start(L"[初始化]\r\n密码=38wf\r\n文件名带密码=假\r\n右键菜单=假\r\n[仅存储]\r\n压缩方式=存储\r\n"), 0);
    for (const wchar_t* place : kPlaces) EXPECT_TRUE(Subkeys(place).empty() || Described(Verb(place)).size() == 1u);
    for (const wchar_t* place : kPlaces) EXPECT_EQ(Shown(StringValue(Verb(place), nullptr)), "(none)") << Utf8Of(place);
    EXPECT_GE(classes.size(), 4u);
    for (const std::wstring& clsid : classes)
        EXPECT_EQ(Shown(StringValue(L"CLSID\\" + clsid, nullptr)), "(none)") << Utf8Of(clsid);
}

// A moved copy's submenu follows it, as its single entry does: the same verb, every entry's
// command running the program in its new place, none left running the old one.
TEST_F(PresetMenu, AMovedCopysSubmenuRunsItInItsNewPlace) {
    ASSERT_EQ(Start(kThreePresets), 0);
    const std::wstring verb = Verb(L"*\\shell");
    const std::wstring before = Quoted();
    copy_.reset();
    ASSERT_TRUE(MoveFileW((temp_ / L"工具 预设").CStr(), (temp_ / L"新位置").CStr()));
    copy_.emplace(temp_ / L"新位置", DataFolder::Missing);
    ASSERT_TRUE(copy_->Ready());
    program_ = copy_->Program().units;

    ASSERT_EQ(Start(kThreePresets), 0);

    for (const wchar_t* place : kPlaces) {
        SCOPED_TRACE(Utf8Of(place));
        const std::vector<SubEntry> entries = SubEntries(Verb(place));
        ASSERT_EQ(entries.size(), 4u);
        for (const SubEntry& entry : entries) {
            ASSERT_TRUE(entry.command);
            EXPECT_EQ(entry.command->find(Quoted()), 0u) << Utf8Of(*entry.command);
            EXPECT_EQ(entry.command->find(before), std::wstring::npos) << Utf8Of(*entry.command);
        }
    }
    EXPECT_EQ(Verb(L"*\\shell"), verb);
}

// The entries as Explorer runs them, the item dropped on the class (or put where %V stands): a preset's entry
// packs with its keys (仅存储 stores the text it would compress, 百度网盘 makes
// volumes of 100 KB of 300 KB), and 默认 with 初始化's (the text compressed, one archive).
TEST_F(PresetMenu, EachEntryAsExplorerRunsItPacksWithItsPresetsKeys) {
    ASSERT_EQ(Start(kThreePresets), 0);
    const Bytes text = SlowToPack(300 * 1024);
    for (const wchar_t* folder : {L"默认的", L"存储的", L"网盘的"}) {
        ASSERT_TRUE(MakeFolder(Item(folder)));
        ASSERT_TRUE(WriteWholeFile(Item(folder) / L"记录.txt", text));
    }
    // Enough that cannot shrink for volumes of 100 KB: four of them, in whatever form.
    ASSERT_TRUE(WriteWholeFile(Item(L"网盘的\\视频.mp4"), Incompressible(320 * 1024)));
    struct Case {
        const wchar_t* place;
        const wchar_t* key;
        const wchar_t* folder;
        const wchar_t* archive;
        const wchar_t* textMethod;
        std::vector<std::wstring> listing;
    };
    const Case cases[] = {
        {L"Directory\\shell", L"01", L"默认的", L"默认的.rar", L"-m3", {L"默认的.rar"}},
        {L"Directory\\shell", L"02", L"存储的", L"存储的.rar", L"-m0", {L"存储的.rar"}},
        {L"Directory\\Background\\shell", L"03", L"网盘的", L"网盘的.part1.rar", L"-m3",
         {L"网盘的.part1.rar", L"网盘的.part2.rar", L"网盘的.part3.rar", L"网盘的.part4.rar"}},
    };
    std::vector<std::wstring> listing{L"默认的", L"存储的", L"网盘的"};
    for (const Case& c : cases) {
        SCOPED_TRACE(Utf8Of(c.key));
        EXPECT_EQ(RunAsExplorer(c.place, c.key, c.folder), 0);
        listing.insert(listing.end(), c.listing.begin(), c.listing.end());
        EXPECT_EQ(ListFolder(items_), Listing(listing));
        const WideText archive = Item(c.archive);
        const Opened opened = Open(archive, L"38wf");
        EXPECT_EQ(opened.testExitCode, 0) << opened.output;
        const std::map<std::wstring, std::wstring> methods = MemberMethods(archive, L"38wf");
        const std::wstring member = std::wstring(c.folder) + L"/记录.txt";
        EXPECT_EQ(methods.count(member) ? methods.at(member) : L"?", c.textMethod)
            << opened.output;
    }
}

}  // namespace
