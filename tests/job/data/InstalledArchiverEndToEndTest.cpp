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
Text Install(const Text& folder, const ArchiverCopy& copy = {}) {
    EXPECT_TRUE(MakeFolder(folder));
    EXPECT_TRUE(WriteWholeFile(folder + Text("\\WinRAR.exe"), "MZ the window program, never started"));
    EXPECT_TRUE(WriteArchiverCopy(folder + Text("\\Rar.exe"), copy));
    return folder;
}

// The folders a case installs into: the test's own, and %ProgramFiles% and
// %ProgramFiles(x86)% as the test sets them.
struct Places {
    Text temp;
    Text programFiles;
    Text programFilesX86;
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
            environment_.push_back(std::make_unique<ScopedEnvironment>(name, WideOfGbk(folder)));
        }
        ASSERT_NO_FATAL_FAILURE(MakePacker(Text("packer"), DataFolder::Prepared, PackerBuild::WithoutArchiver));
        ASSERT_TRUE(MakeFolder(current_));
        ASSERT_TRUE(WriteSettings(u8"pw12", u8"假", u8"日志=真"));
        ASSERT_TRUE(MakeFolder(Item(u8"项目")));
        ASSERT_TRUE(WriteWholeFile(Item(u8"项目\\说明.txt"), "readme"));
    }
    void TearDown() override { RemoveWinRarKeys(); }

    Text Archive() const { return Item(u8"项目.rar"); }
    long Pack() const { return packer_->Run({Item(u8"项目")}, current_); }
    // The archive holds the folder, locked with the password.
    void ExpectPacked() const {
        ASSERT_TRUE(PathExists(Archive())) << ListFolder(items_);
        const Opened opened = Open(Archive(), "pw12");
        EXPECT_EQ(opened.names, Sorted({Utf8(u8"项目"), Utf8(u8"项目/说明.txt")})) << opened.output;
        EXPECT_EQ(opened.testExitCode, 0) << opened.output;
    }
    std::string LastLine() const {
        const std::vector<std::string> lines = ReadLog(packer_->Log()).lines;
        return lines.empty() ? std::string("(no log line)") : lines.back();
    }
    // The log field naming the archiver an item went to.
    static std::string ArchiverField(const Text& folder) {
        std::string field(1, '\t');
        field += Utf8(u8"压缩程序：");
        field += Utf8Of(WideOfGbk(folder + Text("\\Rar.exe")));
        return field;
    }

    const Text programFiles_ = temp_ / Text("Program Files");
    const Text programFilesX86_ = temp_ / Text("Program Files (x86)");
    const Text localAppData_ = temp_ / Text("Local");
    std::vector<std::unique_ptr<ScopedEnvironment>> environment_;
};

// Each way WinRAR records itself finds it alone, per user and per machine, and all of them
// together, as its installer leaves them.
TEST_F(InstalledWinRar, PacksWithTheRarExeWhereItIsFoundEveryWay) {
    const Text folder = programFiles_ + Text("\\WinRAR");
    const Text elsewhere = temp_ / Gbk(u8"工具\\WinRAR");
    ASSERT_TRUE(MakeFolder(temp_ / Gbk(u8"工具")));
    const struct {
        const char* name;
        Text folder;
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
        {"the user's programs only", localAppData_ + Text("\\Programs\\WinRAR"),
         [](const std::wstring&) { return true; }},
    };
    ASSERT_TRUE(MakeFolder(localAppData_ + Text("\\Programs")));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RemoveWinRarKeys();
        RemoveTree(WideOfGbk(folder));
        RemoveTree(WideOfGbk(elsewhere));
        RemoveTree(WideOfGbk(localAppData_ + Text("\\Programs\\WinRAR")));
        DeleteFileA(Archive().CStr());
        Install(c.folder);
        ASSERT_TRUE(c.registers(WideOfGbk(c.folder)));

        EXPECT_EQ(Pack(), 0) << LastLine();
        ExpectPacked();
        EXPECT_NE(LastLine().find(ArchiverField(c.folder)), std::string::npos) << LastLine();
        // Used where it is, never copied.
        EXPECT_FALSE(PathExists(packer_->Data() + Text("\\Rar.exe")));
    }
}

TEST_F(InstalledWinRar, ARegisteredPathThatNoLongerExistsIsPassedOver) {
    // WinRAR removed from one place, its key left behind; the App Paths entry names the new one.
    ASSERT_TRUE(RegisterKey(HKEY_LOCAL_MACHINE, WideOfGbk(temp_ / Text("old\\WinRAR"))));
    const Text folder = Install(temp_ / Text("new"));
    ASSERT_TRUE(RegisterAppPath(HKEY_LOCAL_MACHINE, WideOfGbk(folder)));

    EXPECT_EQ(Pack(), 0) << LastLine();
    ExpectPacked();
    EXPECT_NE(LastLine().find(ArchiverField(folder)), std::string::npos) << LastLine();
}

TEST_F(InstalledWinRar, TheUsersDataRarExeWinsOverTheInstalledOne) {
    // The installed one is the recorder: had it run, it would have left its record.
    const Text installed = programFiles_ + Text("\\WinRAR");
    ASSERT_TRUE(MakeFolder(installed));
    ASSERT_TRUE(PlaceRecorder(installed));
    ASSERT_TRUE(RegisterKey(HKEY_LOCAL_MACHINE, WideOfGbk(installed)));
    ASSERT_TRUE(WriteArchiverCopy(packer_->Data() + Text("\\Rar.exe"), {}));

    EXPECT_EQ(Pack(), 0) << LastLine();
    ExpectPacked();
    EXPECT_FALSE(ReadRecordedCommandLine(installed).has_value());
    // data\Rar.exe is not named: it is the archiver the log always means.
    EXPECT_EQ(LastLine().find(Utf8(u8"\t压缩程序：")), std::string::npos) << LastLine();
}

// No archive, the reason in the log, exit code 2; a double-click says the same in the log.
TEST_F(InstalledWinRar, NoFittingWinRarPacksNothingAndSaysWhy) {
    const struct {
        const char* name;
        void (*installs)(const Places& places);
        const char8_t* reason;
    } cases[] = {
        {"none installed", [](const Places&) {},
         u8"找不到压缩程序：请安装 WinRAR，或把 Rar.exe 放进 data 文件夹"},
        {"only a stale key", [](const Places& p) { RegisterKey(HKEY_LOCAL_MACHINE, WideOfGbk(p.temp + Text("\\gone"))); },
         u8"找不到压缩程序：请安装 WinRAR，或把 Rar.exe 放进 data 文件夹"},
        {"a 32-bit WinRAR only",
         [](const Places& p) {
             const Text folder = Install(p.programFilesX86 + Text("\\WinRAR"), {kMachineI386, std::nullopt});
             RegisterKey(HKEY_LOCAL_MACHINE, WideOfGbk(folder), L"exe32", KEY_WOW64_32KEY);
             RegisterAppPath(HKEY_LOCAL_MACHINE, WideOfGbk(folder), KEY_WOW64_32KEY);
         },
         u8"找不到压缩程序：安装的 WinRAR 是 32 位的，请安装 64 位的 WinRAR，或把 64 位的 Rar.exe 放进 data 文件夹"},
        {"a WinRAR 4",
         [](const Places& p) {
             RegisterKey(HKEY_LOCAL_MACHINE, WideOfGbk(Install(p.programFiles + Text("\\WinRAR"), {std::nullopt, 4u})));
         },
         u8"找不到压缩程序：安装的 WinRAR 太旧（需要 5.0 或更新的版本），请更新 WinRAR，或把新的 Rar.exe 放进 data 文件夹"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RemoveWinRarKeys();
        RemoveTree(WideOfGbk(programFiles_ + Text("\\WinRAR")));
        RemoveTree(WideOfGbk(programFilesX86_ + Text("\\WinRAR")));
        c.installs({temp_.Path(), programFiles_, programFilesX86_});

        EXPECT_EQ(Pack(), 2);
        EXPECT_FALSE(PathExists(Archive()));
        EXPECT_EQ(ListFolder(items_), Listing({Gbk(u8"项目")}));
        EXPECT_EQ(LastOutcome(packer_->Log()), Utf8(u8"未压缩：") + Utf8(c.reason));
        EXPECT_EQ(LastLine().find(Utf8(u8"\t压缩程序：")), std::string::npos) << LastLine();

        // The first thing a new user does: a double-click, which packs nothing.
        EXPECT_EQ(packer_->Run({}, current_), 0);
        const std::string note = LastLine();
        EXPECT_EQ(note.substr(note.rfind('\t') + 1), Utf8(c.reason)) << note;
        EXPECT_FALSE(PathExists(packer_->Data() + Text("\\Rar.exe")));
    }
}

// An installed Rar.exe cut short after its header: it passes for a program until the
// interpreter cannot start it (9009), and the reason says so, naming the installed one.
TEST_F(InstalledWinRar, ADamagedInstalledRarExeIsNamedAsSuch) {
    const Text folder = Install(programFiles_ + Text("\\WinRAR"));
    const std::optional<std::string> whole = ReadWholeFile(folder + Text("\\Rar.exe"));
    ASSERT_TRUE(whole && whole->size() > 8192);
    ASSERT_TRUE(WriteWholeFile(folder + Text("\\Rar.exe"), whole->substr(0, 8192)));
    ASSERT_TRUE(RegisterKey(HKEY_LOCAL_MACHINE, WideOfGbk(folder)));

    EXPECT_EQ(Pack(), 2);
    EXPECT_EQ(ListFolder(items_), Listing({Gbk(u8"项目")}));
    EXPECT_EQ(LastOutcome(packer_->Log()),
              Utf8(u8"未压缩：压缩程序无法运行：安装的 WinRAR 的 Rar.exe 可能已损坏，请重新安装 WinRAR，或把 Rar.exe 放进 "
                   u8"data 文件夹"));
    const std::string line = LastLine();
    EXPECT_NE(line.find(Utf8(u8"\t退出码：9009") + ArchiverField(folder)), std::string::npos) << line;
}

// The build that carries its archiver writes it into the data folder and packs with it, as
// before, whatever WinRAR is installed; a double-click there says nothing of an archiver.
TEST_F(InstalledWinRar, TheBuildThatCarriesAnArchiverUsesItsOwn) {
    const Text installed = programFiles_ + Text("\\WinRAR");
    ASSERT_TRUE(MakeFolder(installed));
    ASSERT_TRUE(PlaceRecorder(installed));
    ASSERT_TRUE(RegisterKey(HKEY_LOCAL_MACHINE, WideOfGbk(installed)));
    ASSERT_TRUE(RegisterAppPath(HKEY_LOCAL_MACHINE, WideOfGbk(installed)));
    ASSERT_NO_FATAL_FAILURE(MakePacker(Text("carrying"), DataFolder::Prepared, PackerBuild::CarriesArchiver));
    ASSERT_TRUE(WriteSettings(u8"pw12", u8"假", u8"日志=真"));

    EXPECT_EQ(packer_->Run({}, current_), 0);
    EXPECT_FALSE(packer_->Log().has_value());
    EXPECT_EQ(ReadWholeFile(packer_->Data() + Text("\\Rar.exe")), ReadWholeFile(RarBridgePath()));
    EXPECT_EQ(Pack(), 0) << LastLine();
    ExpectPacked();
    EXPECT_FALSE(ReadRecordedCommandLine(installed).has_value());
    EXPECT_EQ(LastLine().find(Utf8(u8"\t压缩程序：")), std::string::npos) << LastLine();
}

}  // namespace
