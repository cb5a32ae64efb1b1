// packer.exe built without an archiver, run end to end under Wine: it packs with the Rar.exe
// of a WinRAR registered as WinRAR's installer registers it (the bridge standing in for
// Rar.exe), used where it is; without one it packs nothing and says why. The WinRAR keys are
// the Wine session's: the tests take turns at them (RESOURCE_LOCK) and remove them before
// and after each test. The usual folders are the test's own, through the environment.
#include <windows.h>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "job/data/ArchiverCopies.h"
#include "support/Files.h"
#include "support/Gbk.h"
#include "support/OpenedArchive.h"
#include "support/PackerFixture.h"
#include "support/Recorded.h"
#include "support/ScopedEnvironment.h"
#include "support/ToolPaths.h"
#include "win/UniqueKey.h"

namespace {

constexpr wchar_t kAppPaths[] = L"Software\\Microsoft\\Windows\\CurrentVersion\\App Paths";

void RemoveKey(HKEY root, const wchar_t* parent, const wchar_t* name, REGSAM view) {
    UniqueKey key;
    if (RegOpenKeyExW(root, parent, 0, KEY_ALL_ACCESS | view, key.put()) == ERROR_SUCCESS)
        RegDeleteTreeW(key.get(), name);
}

// Every key a WinRAR may be registered under, as the program reads them.
void RemoveWinRarKeys() {
    for (HKEY root : {HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE}) {
        for (REGSAM view : {KEY_WOW64_64KEY, KEY_WOW64_32KEY}) {
            RemoveKey(root, L"Software", L"WinRAR", view);
            RemoveKey(root, kAppPaths, L"WinRAR.exe", view);
        }
    }
}

bool SetValue(HKEY root, const std::wstring& path, const wchar_t* name, const std::wstring& value, REGSAM view) {
    UniqueKey key;
    if (RegCreateKeyExW(root, path.c_str(), 0, nullptr, 0, KEY_SET_VALUE | view, nullptr, key.put(), nullptr) !=
        ERROR_SUCCESS)
        return false;
    const DWORD bytes = static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t));
    return RegSetValueExW(key.get(), name, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()), bytes) ==
           ERROR_SUCCESS;
}

// The WinRAR key's program (exe64, or exe32 of a 32-bit WinRAR), as the installer writes it.
bool RegisterKey(HKEY root, const std::wstring& folder, const wchar_t* name = L"exe64", REGSAM view = KEY_WOW64_64KEY) {
    return SetValue(root, L"Software\\WinRAR", name, folder + L"\\WinRAR.exe", view);
}

// The App Paths entry: the program as its default value, its folder as Path.
bool RegisterAppPath(HKEY root, const std::wstring& folder, REGSAM view = KEY_WOW64_64KEY) {
    const std::wstring key = std::wstring(kAppPaths) + L"\\WinRAR.exe";
    return SetValue(root, key, nullptr, folder + L"\\WinRAR.exe", view) && SetValue(root, key, L"Path", folder, view);
}

// A WinRAR folder: WinRAR.exe (never run) and Rar.exe, the bridge or a copy of it.
WideText Install(const WideText& folder, const ArchiverCopy& copy = {}) {
    EXPECT_TRUE(MakeFolder(folder));
    EXPECT_TRUE(WriteWholeFile(folder + WideText{L"\\WinRAR.exe"}, BytesOf("MZ the window program, never started")));
    EXPECT_TRUE(WriteArchiverCopy(folder + WideText{L"\\Rar.exe"}, copy));
    return folder;
}

// The folders a case installs into: the test's own, and %ProgramFiles% and
// %ProgramFiles(x86)% as the test sets them.
struct Places {
    WideText temp;
    WideText programFiles;
    WideText programFilesX86;
};

class InstalledWinRar : public PackerFixture {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(PackerFixture::SetUp());
        RemoveWinRarKeys();
        for (const auto& [name, folder] : {std::pair{L"ProgramFiles", programFiles_},
                                           std::pair{L"ProgramW6432", programFiles_},
                                           std::pair{L"ProgramFiles(x86)", programFilesX86_},
                                           std::pair{L"LOCALAPPDATA", localAppData_}}) {
            ASSERT_TRUE(PathExists(folder) || MakeFolder(folder));
            environment_.push_back(std::make_unique<ScopedEnvironment>(name, folder.units));
        }
        ASSERT_NO_FATAL_FAILURE(MakePacker(L"packer", DataFolder::Prepared, PackerBuild::WithoutArchiver));
        ASSERT_TRUE(MakeFolder(current_));
        ASSERT_TRUE(WriteSettings(L"pw12", L"假", L"日志=真"));
        ASSERT_TRUE(MakeFolder(Item(L"项目")));
        ASSERT_TRUE(WriteWholeFile(Item(L"项目\\说明.txt"), BytesOf("readme")));
    }
    void TearDown() override { RemoveWinRarKeys(); }

    WideText Archive() const { return Item(L"项目.rar"); }
    long Pack() const { return packer_->Run({Item(L"项目")}, current_); }
    // The archive holds the folder, locked with the password.
    void ExpectPacked() const {
        ASSERT_TRUE(PathExists(Archive())) << ListFolder(items_);
        const Opened opened = Open(Archive(), L"pw12");
        EXPECT_EQ(opened.names, Sorted({L"项目", L"项目/说明.txt"})) << opened.output;
        EXPECT_EQ(opened.testExitCode, 0) << opened.output;
    }
    // The log field naming the archiver an item went to.
    static std::wstring ArchiverField(const WideText& folder) { return L"\t压缩程序：" + (folder / L"Rar.exe").units; }

    const WideText programFiles_ = temp_ / L"Program Files";
    const WideText programFilesX86_ = temp_ / L"Program Files (x86)";
    const WideText localAppData_ = temp_ / L"Local";
    std::vector<std::unique_ptr<ScopedEnvironment>> environment_;
};

// Each way WinRAR records itself finds it alone, per user and per machine, and all of them
// together, as its installer leaves them.
TEST_F(InstalledWinRar, PacksWithTheRarExeWhereItIsFoundEveryWay) {
    const WideText folder = programFiles_ + WideText{L"\\WinRAR"};
    const WideText elsewhere = temp_ / L"工具\\WinRAR";
    ASSERT_TRUE(MakeFolder(temp_ / L"工具"));
    const struct {
        const char* name;
        WideText folder;
        bool (*registers)(const std::wstring& folder);
    } cases[] = {
        {"installer: key, App Paths and Program Files", folder,
         [](const std::wstring& f) {
             return RegisterKey(HKEY_LOCAL_MACHINE, f) && RegisterAppPath(HKEY_LOCAL_MACHINE, f);
         }},
        {"machine key only", elsewhere, [](const std::wstring& f) { return RegisterKey(HKEY_LOCAL_MACHINE, f); }},
        {"user key only", elsewhere, [](const std::wstring& f) { return RegisterKey(HKEY_CURRENT_USER, f); }},
        {"machine App Paths only", elsewhere,
         [](const std::wstring& f) { return RegisterAppPath(HKEY_LOCAL_MACHINE, f); }},
        {"user App Paths only", elsewhere, [](const std::wstring& f) { return RegisterAppPath(HKEY_CURRENT_USER, f); }},
        {"Program Files only", folder, [](const std::wstring&) { return true; }},
        {"the user's programs only", localAppData_ + WideText{L"\\Programs\\WinRAR"},
         [](const std::wstring&) { return true; }},
    };
    ASSERT_TRUE(MakeFolder(localAppData_ + WideText{L"\\Programs"}));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RemoveWinRarKeys();
        RemoveTree(folder.units);
        RemoveTree(elsewhere.units);
        RemoveTree((localAppData_ + WideText{L"\\Programs\\WinRAR"}).units);
        DeleteFileW(Archive().CStr());
        Install(c.folder);
        ASSERT_TRUE(c.registers(c.folder.units));

        EXPECT_EQ(Pack(), 0) << LastLogLine();
        ExpectPacked();
        EXPECT_NE(LastLogLine().find(ArchiverField(c.folder)), std::string::npos) << LastLogLine();
        // Used where it is, never copied.
        EXPECT_FALSE(PathExists(packer_->Data() + WideText{L"\\Rar.exe"}));
    }
}

TEST_F(InstalledWinRar, ARegisteredPathThatNoLongerExistsIsPassedOver) {
    // WinRAR removed from one place, its key left behind; the App Paths entry names the new one.
    ASSERT_TRUE(RegisterKey(HKEY_LOCAL_MACHINE, (temp_ / L"old\\WinRAR").units));
    const WideText folder = Install(temp_ / L"new");
    ASSERT_TRUE(RegisterAppPath(HKEY_LOCAL_MACHINE, folder.units));

    EXPECT_EQ(Pack(), 0) << LastLogLine();
    ExpectPacked();
    EXPECT_NE(LastLogLine().find(ArchiverField(folder)), std::string::npos) << LastLogLine();
}

TEST_F(InstalledWinRar, TheUsersDataRarExeWinsOverTheInstalledOne) {
    // The installed one is the recorder: had it run, it would have left its record.
    const WideText installed = programFiles_ + WideText{L"\\WinRAR"};
    ASSERT_TRUE(MakeFolder(installed));
    ASSERT_TRUE(PlaceRecorder(installed));
    ASSERT_TRUE(RegisterKey(HKEY_LOCAL_MACHINE, installed.units));
    ASSERT_TRUE(WriteArchiverCopy(packer_->Data() + WideText{L"\\Rar.exe"}, {}));

    EXPECT_EQ(Pack(), 0) << LastLogLine();
    ExpectPacked();
    EXPECT_FALSE(ReadRecordedCommandLine(installed).has_value());
    // data\Rar.exe is not named: it is the archiver the log always means.
    EXPECT_EQ(LastLogLine().find(L"\t压缩程序："), std::string::npos) << LastLogLine();
}

// No archive, the reason in the log, exit code 2; a double-click says the same in the log.
TEST_F(InstalledWinRar, NoFittingWinRarPacksNothingAndSaysWhy) {
    const struct {
        const char* name;
        void (*installs)(const Places& places);
        const wchar_t* reason;
    } cases[] = {
        {"none installed", [](const Places&) {},
         L"找不到压缩程序：请安装 WinRAR，或把 Rar.exe 放进 data 文件夹"},
        {"only a stale key", [](const Places& p) { RegisterKey(HKEY_LOCAL_MACHINE, (p.temp + WideText{L"\\gone"}).units); },
         L"找不到压缩程序：请安装 WinRAR，或把 Rar.exe 放进 data 文件夹"},
        {"a 32-bit WinRAR only",
         [](const Places& p) {
             const WideText folder = Install(p.programFilesX86 + WideText{L"\\WinRAR"}, {kMachineI386, std::nullopt});
             RegisterKey(HKEY_LOCAL_MACHINE, folder.units, L"exe32", KEY_WOW64_32KEY);
             RegisterAppPath(HKEY_LOCAL_MACHINE, folder.units, KEY_WOW64_32KEY);
         },
         L"找不到压缩程序：安装的 WinRAR 是 32 位的，请安装 64 位的 WinRAR，或把 64 位的 Rar.exe 放进 data 文件夹"},
        {"a WinRAR 4",
         [](const Places& p) {
             RegisterKey(HKEY_LOCAL_MACHINE, (Install(p.programFiles + WideText{L"\\WinRAR"}, {std::nullopt, 4u})).units);
         },
         L"找不到压缩程序：安装的 WinRAR 太旧（需要 5.0 或更新的版本），请更新 WinRAR，或把新的 Rar.exe 放进 data 文件夹"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RemoveWinRarKeys();
        RemoveTree((programFiles_ + WideText{L"\\WinRAR"}).units);
        RemoveTree((programFilesX86_ + WideText{L"\\WinRAR"}).units);
        c.installs({temp_.Path(), programFiles_, programFilesX86_});

        EXPECT_EQ(Pack(), 2);
        EXPECT_FALSE(PathExists(Archive()));
        EXPECT_EQ(ListFolder(items_), Listing({L"项目"}));
        EXPECT_EQ(LastOutcome(packer_->Log()), L"未压缩：" + std::wstring(c.reason));
        EXPECT_EQ(LastLogLine().find(L"\t压缩程序："), std::string::npos) << LastLogLine();

        // The first thing a new user does: a double-click, which packs nothing.
        EXPECT_EQ(packer_->Run({}, current_), 0);
        const std::wstring note = LastLogLine();
        EXPECT_EQ(note.substr(note.rfind(L'\t') + 1), c.reason) << note;
        EXPECT_FALSE(PathExists(packer_->Data() + WideText{L"\\Rar.exe"}));
    }
}

// An installed Rar.exe cut short after its header: it passes for a program until the
// interpreter cannot start it (9009), and the reason says so, naming the installed one.
TEST_F(InstalledWinRar, ADamagedInstalledRarExeIsNamedAsSuch) {
    const WideText folder = Install(programFiles_ + WideText{L"\\WinRAR"});
    const std::optional<Bytes> whole = ReadWholeFile(folder / L"Rar.exe");
    ASSERT_TRUE(whole && whole->Size() > 8192);
    ASSERT_TRUE(WriteWholeFile(folder / L"Rar.exe", BytesOf(ViewOf(*whole).substr(0, 8192))));
    ASSERT_TRUE(RegisterKey(HKEY_LOCAL_MACHINE, folder.units));

    EXPECT_EQ(Pack(), 2);
    EXPECT_EQ(ListFolder(items_), Listing({L"项目"}));
    EXPECT_EQ(LastOutcome(packer_->Log()),
              L"未压缩：压缩程序无法运行：安装的 WinRAR 的 Rar.exe 可能已损坏，请重新安装 WinRAR，或把 Rar.exe 放进 "
              L"data 文件夹");
    const std::wstring line = LastLogLine();
    EXPECT_NE(line.find(L"\t退出码：9009" + ArchiverField(folder)), std::string::npos) << line;
}

// The build that carries its archiver writes it into the data folder and packs with it, as
// before, whatever WinRAR is installed; a double-click there says nothing of an archiver.
TEST_F(InstalledWinRar, TheBuildThatCarriesAnArchiverUsesItsOwn) {
    const WideText installed = programFiles_ + WideText{L"\\WinRAR"};
    ASSERT_TRUE(MakeFolder(installed));
    ASSERT_TRUE(PlaceRecorder(installed));
    ASSERT_TRUE(RegisterKey(HKEY_LOCAL_MACHINE, installed.units));
    ASSERT_TRUE(RegisterAppPath(HKEY_LOCAL_MACHINE, installed.units));
    ASSERT_NO_FATAL_FAILURE(MakePacker(L"carrying", DataFolder::Prepared, PackerBuild::CarriesArchiver));
    ASSERT_TRUE(WriteSettings(L"pw12", L"假", L"日志=真"));

    EXPECT_EQ(packer_->Run({}, current_), 0);
    EXPECT_FALSE(packer_->Log().has_value());
    EXPECT_EQ(ReadWholeFile(packer_->Data() + WideText{L"\\Rar.exe"}), ReadWholeFile(RarBridgePath()));
    EXPECT_EQ(Pack(), 0) << LastLogLine();
    ExpectPacked();
    EXPECT_FALSE(ReadRecordedCommandLine(installed).has_value());
    EXPECT_EQ(LastLogLine().find(L"\t压缩程序："), std::string::npos) << LastLogLine();
}

}  // namespace
