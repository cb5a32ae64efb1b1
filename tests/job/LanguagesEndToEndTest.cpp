// packer.exe in each of its languages: the same program, run by CTest under zh_CN.UTF-8,
// zh_TW.UTF-8 and en_US.UTF-8, from which Wine takes the display language. Each run says
// what it did in that language's words, in the log and in Explorer's entry, and names its
// archives as always. The test reaches every file by its UTF-16 name: under zh_TW the system's
// code page is 950, under en_US 1252.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "support/Files.h"
#include "support/Gbk.h"
#include "support/PackerFolder.h"
#include "support/Process.h"
#include "support/TempFolder.h"
#include "support/Unrar.h"
#include "unixrun/Utf8.h"

namespace {

// What a run in one language says, as literals: the expected words, not the tables'.
struct Words {
    LANGID display;            // what Wine answers GetUserDefaultUILanguage with
    const wchar_t* missing;    // the log's line of a missing item, after the item
    const wchar_t* notPreset;  // the note of a section named 默认
    const wchar_t* packed;     // the log's line of a packed folder 报告, after the item
    const wchar_t* verb;       // Explorer's entry
    const wchar_t* defaultEntry;
};

constexpr Words kSimplified{
    0x0804,
    L"\t压缩包：无\t未压缩：找不到这个文件或文件夹\t退出码：无\t已忽略的设置：压缩后测试=好（“真”或“是”表示是，“假”或“否”表示否）\r\n",
    L"预设：未采用 [默认]：节名与菜单里的“默认”同名\r\n",
    L"\t压缩包：报告（密码：38wf）.rar\t完成\t退出码：0\r\n",
    L"加密压缩",
    L"默认"};
constexpr Words kTraditional{
    0x0404,
    L"\t壓縮檔：無\t未壓縮：找不到這個檔案或資料夾\t結束代碼：無\t已忽略的設定：压缩后测试=好（「真」或「是」表示是，「假」或「否」表示否）\r\n",
    L"預設：未採用 [默认]：節名「默认」留給選單的預設項目\r\n",
    L"\t壓縮檔：报告（密码：38wf）.rar\t完成\t結束代碼：0\r\n",
    L"加密壓縮",
    L"預設"};
constexpr Words kEnglish{
    0x0409,
    L"\tArchive: none\tNot packed: This file or folder was not found\tExit code: none"
    L"\tIgnored settings: 压缩后测试=好 (真 or 是 means yes, 假 or 否 means no)\r\n",
    L"Preset not used [默认]: the name 默认 is kept for the menu's default entry\r\n",
    L"\tArchive: 报告（密码：38wf）.rar\tDone\tExit code: 0\r\n",
    L"Pack with password",
    L"Default"};

// The language CTest asked for (PACKER_EXPECTED_LANGUAGE), Simplified when it asked for none.
const Words& Expected() {
    const char* value = std::getenv("PACKER_EXPECTED_LANGUAGE");
    const std::string language = value ? value : "";
    return language == "Traditional" ? kTraditional : language == "English" ? kEnglish : kSimplified;
}

// A registry value as text; empty when missing.
std::wstring ValueOf(HKEY root, const std::wstring& key, const wchar_t* name) {
    wchar_t text[2048] = {};
    DWORD bytes = sizeof text;
    if (RegGetValueW(root, key.c_str(), name, RRF_RT_REG_SZ, nullptr, text, &bytes) != ERROR_SUCCESS) return {};
    return text;
}

class Languages : public ::testing::Test {
protected:
    void SetUp() override {
        // Wine takes the display language from each process's locale.
        std::printf("GetUserDefaultUILanguage() = %04x\n", GetUserDefaultUILanguage());
        ASSERT_EQ(GetUserDefaultUILanguage(), Expected().display) << "the test runs under the language it is meant for";
        root_ = temp_.Path();
        folder_ = root_ / L"tool";
        program_ = folder_ / L"packer.exe";
        data_ = folder_ / L"data";
        items_ = root_ / L"items";
        ASSERT_TRUE(MakeFolder(folder_));
        ASSERT_TRUE(MakeFolder(items_));
        ASSERT_TRUE(CopyFileW(BuildPath(L"packer.exe").CStr(), program_.CStr(), TRUE));
        // The first start writes the data folder; then the settings are the test's own.
        ASSERT_EQ(Run(std::nullopt), 0);
    }

    long Run(const std::optional<WideText>& item) const {
        std::wstring line = L"\"" + program_.units + L"\"";
        if (item) line += L" \"" + item->units + L"\"";
        return RunAndWait(WideText(line), root_);
    }
    void Settings(const wchar_t* text) const {
        ASSERT_TRUE(WriteWholeFile(data_ / L"压缩配置.ini", Utf8WithMark(text)));
    }
    // The log's text (UTF-8, as the program writes it).
    std::wstring Log() const { return WideFromUtf8(ViewOf(ReadWholeFile(data_ / L"日志.txt").value_or(Bytes()))); }

    TempFolder temp_;
    WideText root_;
    WideText folder_;
    WideText program_;
    WideText data_;
    WideText items_;
};

// A run that packs nothing tells why in its language, and so does the start that finds a
// section that can be no preset; the item's name, the key and the section stay as written.
TEST_F(Languages, ARunThatPacksNothingSaysWhyInItsLanguage) {
    ASSERT_NO_FATAL_FAILURE(Settings(L"[初始化]\r\n密码=38wf\r\n文件名带密码=真\r\n日志=真\r\n压缩后测试=好\r\n"
                                     L"[默认]\r\n密码=abcd\r\n"));
    ASSERT_EQ(Run(std::nullopt), 0);
    const WideText missing = items_ / L"没有的 文件.txt";

    EXPECT_NE(Run(missing), 0);

    const std::wstring log = Log();
    // The note's subject is the settings file.
    const std::wstring note = (data_ / L"压缩配置.ini").units + L"\t" + Expected().notPreset;
    EXPECT_NE(log.find(note), std::wstring::npos) << log;
    EXPECT_NE(log.find(missing.units + Expected().missing), std::wstring::npos) << log;
    EXPECT_EQ(ListFolderNames(items_).size(), 0u);
}

// The archive is named and locked as always: the name's pattern is the settings file's,
// whatever language the run speaks.
TEST_F(Languages, ARunThatPacksNamesItsArchiveAsAlways) {
    ASSERT_NO_FATAL_FAILURE(Settings(L"[初始化]\r\n密码=38wf\r\n文件名带密码=真\r\n日志=真\r\n"));
    const WideText folder = items_ / L"报告";
    ASSERT_TRUE(MakeFolder(folder));
    ASSERT_TRUE(WriteWholeFile(folder / L"一.txt", Utf8(L"内容 content")));

    EXPECT_EQ(Run(folder), 0);

    const WideText archive(folder.units + L"（密码：38wf）.rar");
    EXPECT_EQ(ListFolderNames(items_), Sorted({L"报告", L"报告（密码：38wf）.rar"}));
    EXPECT_EQ(RunUnrar({WideText(L"t"), WideText(L"-p38wf"), archive}).exitCode, 0);
    const UnrarResult listed = RunUnrar({WideText(L"lb"), WideText(L"-p38wf"), archive});
    EXPECT_EQ(listed.output, L"报告/一.txt\n报告\n");
    const std::wstring log = Log();
    EXPECT_NE(log.find(folder.units + Expected().packed), std::wstring::npos) << log;
}

// Explorer's entry and its submenu's first entry are in the run's language; the preset's
// entry is the section's name. Read on an open folder's background, whose entries are
// commands that name this copy (those of files and folders name its drop targets).
TEST_F(Languages, TheExplorerEntryIsInItsLanguage) {
    ASSERT_NO_FATAL_FAILURE(Settings(L"[初始化]\r\n密码=38wf\r\n右键菜单=真\r\n[相册]\r\n压缩方式=存储\r\n"));
    ASSERT_EQ(Run(std::nullopt), 0);

    const std::wstring shell = L"Software\\Classes\\Directory\\Background\\shell";
    HKEY key = nullptr;
    ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, shell.c_str(), 0, KEY_READ, &key), ERROR_SUCCESS);
    std::wstring ours;
    wchar_t name[256];
    for (DWORD i = 0; ours.empty(); ++i) {
        DWORD size = 256;
        if (RegEnumKeyExW(key, i, name, &size, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS) break;
        if (ValueOf(key, std::wstring(name) + L"\\shell\\01\\command", nullptr).find(program_.units) != std::wstring::npos)
            ours = name;
    }
    ASSERT_FALSE(ours.empty()) << "an entry runs this copy";
    EXPECT_EQ(ValueOf(key, ours, nullptr), Expected().verb);
    EXPECT_EQ(ValueOf(key, ours, L"MUIVerb"), Expected().verb);
    EXPECT_EQ(ValueOf(key, ours + L"\\shell\\01", nullptr), Expected().defaultEntry);
    EXPECT_EQ(ValueOf(key, ours + L"\\shell\\02", nullptr), L"相册");
    RegCloseKey(key);

    // Taken away again, so that no later run finds it.
    ASSERT_NO_FATAL_FAILURE(Settings(L"[初始化]\r\n密码=38wf\r\n右键菜单=假\r\n"));
    EXPECT_EQ(Run(std::nullopt), 0);
    HKEY gone = nullptr;
    EXPECT_NE(RegOpenKeyExW(HKEY_CURRENT_USER, (shell + L"\\" + ours).c_str(), 0, KEY_READ, &gone), ERROR_SUCCESS);
}

}  // namespace
