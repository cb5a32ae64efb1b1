// packer.exe on a system of another language: the same program, run by CTest under code page
// 936 (Chinese), 1252 (English) and 932 (Japanese), must write the same data folder, pack the
// same archives and show the same texts. The test itself reaches every file by its UTF-16
// name, so that it reads what is there whatever the system's code page.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "job/report/ProgressTexts.h"
#include "support/Files.h"
#include "support/Gbk.h"
#include "support/PackerFolder.h"
#include "support/Process.h"
#include "support/TempFolder.h"
#include "support/Unrar.h"
#include "text/CodePage.h"

namespace {

// The code page CTest asked for (PACKER_EXPECTED_ACP), 936 when it asked for none.
unsigned ExpectedCodePage() {
    const char* value = std::getenv("PACKER_EXPECTED_ACP");
    return value && *value ? static_cast<unsigned>(std::strtoul(value, nullptr, 10)) : 936u;
}

// Wine takes the display language from the locale as it takes the code page: the program
// speaks Chinese under zh_CN, English under en_US and ja_JP (it has no Japanese words).
bool SpeaksEnglish() { return PRIMARYLANGID(GetUserDefaultUILanguage()) != LANG_CHINESE; }

class CodePages : public ::testing::Test {
protected:
    void SetUp() override {
        // Wine takes the code page from the locale of each process; a prefix made under
        // another locale must not decide it.
        std::printf("GetACP() = %u, GetOEMCP() = %u\n", GetACP(), GetOEMCP());
        ASSERT_EQ(GetACP(), ExpectedCodePage()) << "the test runs under the code page it is meant for";
        root_ = temp_.Path();
        program_ = root_ / L"工具 ツール" / L"packer.exe";
        data_ = root_ / L"工具 ツール" / L"data";
        items_ = root_ / L"items";
        ASSERT_TRUE(MakeFolder(root_ / L"工具 ツール"));
        ASSERT_TRUE(MakeFolder(items_));
        ASSERT_TRUE(CopyFileW(BuildPath(L"packer.exe").CStr(), program_.CStr(), TRUE));
    }

    long Run(const std::optional<WideText>& item) const {
        std::wstring line = L"\"" + program_.units + L"\"";
        if (item) line += L" \"" + item->units + L"\"";
        return RunAndWait(WideText(line), root_);
    }
    // The first start writes the data folder; then the settings are the case's own.
    void Prepare(const Bytes& settings, const std::optional<Bytes>& comment = std::nullopt) const {
        ASSERT_EQ(Run(std::nullopt), 0);
        ASSERT_TRUE(WriteWholeFile(data_ / L"压缩配置.ini", settings));
        if (comment) {
            ASSERT_TRUE(WriteWholeFile(data_ / L"注释.txt", *comment));
        }
        // The archiver of a build without one: the bridge to the Linux archiver.
        ASSERT_TRUE(PathExists(data_ / L"Rar.exe"));
    }
    WideText Folder(const wchar_t* name, const wchar_t* file) const {
        const WideText folder = items_ / name;
        EXPECT_TRUE(MakeFolder(folder));
        EXPECT_TRUE(WriteWholeFile(folder / file, Utf8(L"内容 내용 content")));
        return folder;
    }

    TempFolder temp_;
    WideText root_;
    WideText program_;
    WideText data_;
    WideText items_;
};

// What unrar finds in the archive with the password: its members (bare names) and comment.
struct Unpacked {
    int listExit = -1;
    std::wstring members;
    std::wstring comment;
    int testExit = -1;
};

Unpacked Unpack(const WideText& archive, const std::wstring& password) {
    Unpacked unpacked;
    const WideText passwordSwitch(L"-p" + password);
    const UnrarResult bare = RunUnrar({WideText(L"lb"), passwordSwitch, archive});
    unpacked.listExit = bare.exitCode;
    unpacked.members = bare.output;
    // "\nUNRAR <version> ...\n\n", then the comment, then "\n\nArchive: <name>\n".
    const std::wstring listed = RunUnrar({WideText(L"l"), passwordSwitch, archive}).output;
    const std::size_t bannerEnd = listed.find(L"\n\n", 1);
    const std::size_t archiveLine = listed.find(L"\n\nArchive: ");
    if (bannerEnd != std::wstring::npos && archiveLine != std::wstring::npos && archiveLine > bannerEnd)
        unpacked.comment = listed.substr(bannerEnd + 2, archiveLine - bannerEnd - 2);
    unpacked.testExit = RunUnrar({WideText(L"t"), passwordSwitch, archive}).exitCode;
    return unpacked;
}

TEST_F(CodePages, FirstStartWritesTheThreeFilesByName) {
    EXPECT_EQ(Run(std::nullopt), 0);

    EXPECT_EQ(ListFolderNames(data_), Sorted({L"Rar.exe", L"压缩配置.ini", L"注释.txt"}));
    EXPECT_EQ(ReadWholeFile(data_ / L"注释.txt"), Utf8(L"注释"));
    const wchar_t* settings = L"[初始化]\r\n密码=38wf\r\n文件名带密码=真";
    // Code page 936 on a Chinese Windows, as always; UTF-8 with a byte-order mark elsewhere,
    // which Notepad there shows right.
    const Bytes expected = GetACP() == 936 ? GbkBytes(settings) : Utf8WithMark(settings);
    EXPECT_EQ(Hex(ReadWholeFile(data_ / L"压缩配置.ini").value_or(Bytes())), Hex(expected));
}

struct ScriptCase {
    const char* name;
    const wchar_t* folder;
    const wchar_t* file;
};
void PrintTo(const ScriptCase& c, std::ostream* out) { *out << c.name; }

class CodePagesFolders : public CodePages, public ::testing::WithParamInterface<ScriptCase> {};

TEST_P(CodePagesFolders, PackIntoTheArchiveOfTheirName) {
    const ScriptCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(Prepare(Utf8(L"[初始化]\r\n密码=38wf\r\n文件名带密码=真\r\n")));
    const WideText folder = Folder(c.folder, c.file);

    EXPECT_EQ(Run(folder), 0);

    const WideText archive(folder.units + L"（密码：38wf）.rar");
    EXPECT_EQ(ListFolderNames(items_), Sorted({c.folder, std::wstring(c.folder) + L"（密码：38wf）.rar"}));
    const Unpacked unpacked = Unpack(archive, L"38wf");
    EXPECT_EQ(unpacked.listExit, 0) << unpacked.members;
    // unrar lists the file before its folder.
    EXPECT_EQ(unpacked.members, std::wstring(c.folder) + L"/" + c.file + L"\n" + c.folder + L"\n");
    EXPECT_EQ(unpacked.comment, L"注释");
    EXPECT_EQ(unpacked.testExit, 0);
    EXPECT_NE(Unpack(archive, L"wrong").testExit, 0) << "the password locks it";
}

INSTANTIATE_TEST_SUITE_P(
    Scripts, CodePagesFolders,
    ::testing::Values(ScriptCase{"Ascii", L"Work", L"report.txt"},
                      ScriptCase{"Chinese", L"报告资料", L"说明 文件.txt"},
                      ScriptCase{"Korean", L"한국어 자료", L"문서.txt"}),
    [](const auto& info) { return std::string(info.param.name); });

// A settings file and a comment saved as code page 936 (Notepad's "ANSI" on a Chinese Windows)
// mean the same on every system: the Chinese password locks the archive and names it, the
// comment is stored as written, and the log has its line.
TEST_F(CodePages, SettingsAndCommentSavedAsCodePage936) {
    const Bytes settings = GbkBytes(L"[初始化]\r\n密码=中文密码\r\n文件名带密码=真\r\n日志=真\r\n");
    const Bytes comment = GbkBytes(L"资料说明\r\n第二行");
    ASSERT_NO_FATAL_FAILURE(Prepare(settings, comment));
    const WideText folder = Folder(L"报告", L"一.txt");

    EXPECT_EQ(Run(folder), 0);

    const WideText archive(folder.units + L"（密码：中文密码）.rar");
    ASSERT_TRUE(PathExists(archive));
    const Unpacked unpacked = Unpack(archive, L"中文密码");
    EXPECT_EQ(unpacked.members, L"报告/一.txt\n报告\n");
    EXPECT_EQ(unpacked.testExit, 0);
    EXPECT_EQ(unpacked.comment, L"资料说明\r\n第二行");
    const std::optional<Bytes> log = ReadWholeFile(data_ / L"日志.txt");
    ASSERT_TRUE(log.has_value());
    const std::wstring line = SpeaksEnglish() ? L"\tArchive: 报告（密码：中文密码）.rar\tDone\tExit code: 0\r\n"
                                              : L"\t压缩包：报告（密码：中文密码）.rar\t完成\t退出码：0\r\n";
    EXPECT_NE(ViewOf(*log).find(ViewOf(Utf8(folder.units + line))), std::string_view::npos) << StringOf(*log);
}

// A password that code page 936 cannot hold, saved as UTF-8: the archive is locked with it
// and named with it, where once no archive was made.
TEST_F(CodePages, PasswordOfAnyScript) {
    ASSERT_NO_FATAL_FAILURE(Prepare(Utf8(L"[初始化]\r\n密码=비밀🎉\r\n文件名带密码=真\r\n")));
    const WideText folder = Folder(L"报告", L"一.txt");

    EXPECT_EQ(Run(folder), 0);

    const WideText archive(folder.units + L"（密码：비밀🎉）.rar");
    ASSERT_TRUE(PathExists(archive));
    const Unpacked unpacked = Unpack(archive, L"비밀🎉");
    EXPECT_EQ(unpacked.members, L"报告/一.txt\n报告\n");
    EXPECT_EQ(unpacked.testExit, 0);
}

// The notification's texts are UTF-16 from the start; none passes through the system's code page.
TEST(CodePagesTexts, NotificationTextsReadBack) {
    EXPECT_EQ(ProgressTip(Language::Simplified, 0, 1, WideText{L"报告"}, 55).units, L"报告 55%");
    PackOutcome done;
    done.archive = WideText{L"D:\\Work\\报告（密码：38wf）.rar"};
    done.exitCode = 0;
    const FinishedNotice notice = NoticeFor({FinishedItem{WideText{L"报告"}, done}}, Language::Simplified);
    EXPECT_EQ(notice.title.units + L"|" + notice.text.units, L"已完成|报告（密码：38wf）.rar");
}

// The Explorer entry this copy makes runs this copy, whatever the code page, and is named in the
// system's language: 加密压缩 on a Chinese one (read on an open folder's background, the place
// whose entry is a command).
TEST_F(CodePages, ExplorerEntryReadsBack) {
    ASSERT_NO_FATAL_FAILURE(Prepare(Utf8(L"[初始化]\r\n密码=38wf\r\n右键菜单=真\r\n")));
    ASSERT_EQ(Run(std::nullopt), 0);

    HKEY shell = nullptr;
    ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, L"Software\\Classes\\Directory\\Background\\shell", 0, KEY_READ, &shell),
              ERROR_SUCCESS);
    std::vector<std::wstring> ours;
    wchar_t name[256];
    for (DWORD i = 0;; ++i) {
        DWORD size = 256;
        if (RegEnumKeyExW(shell, i, name, &size, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS) break;
        wchar_t command[2048] = {};
        DWORD bytes = sizeof command;
        const std::wstring key = std::wstring(name) + L"\\command";
        if (RegGetValueW(shell, key.c_str(), nullptr, RRF_RT_REG_SZ, nullptr, command, &bytes) == ERROR_SUCCESS &&
            std::wstring(command).find(program_.units) != std::wstring::npos)
            ours.push_back(name);
    }
    ASSERT_EQ(ours.size(), 1u) << "one entry runs this copy";
    wchar_t text[256] = {};
    DWORD bytes = sizeof text;
    EXPECT_EQ(RegGetValueW(shell, ours[0].c_str(), nullptr, RRF_RT_REG_SZ, nullptr, text, &bytes), ERROR_SUCCESS);
    RegCloseKey(shell);
    EXPECT_EQ(std::wstring(text), SpeaksEnglish() ? L"Pack with password" : L"加密压缩");

    // Taken away again, so that no later run finds it.
    ASSERT_TRUE(WriteWholeFile(data_ / L"压缩配置.ini", Utf8(L"[初始化]\r\n密码=38wf\r\n右键菜单=假\r\n")));
    EXPECT_EQ(Run(std::nullopt), 0);
    HKEY gone = nullptr;
    EXPECT_NE(RegOpenKeyExW(HKEY_CURRENT_USER, (L"Software\\Classes\\Directory\\Background\\shell\\" + ours[0]).c_str(), 0,
                            KEY_READ, &gone),
              ERROR_SUCCESS);
}

}  // namespace

namespace {

// The settings saved as Notepad saves "ANSI" on this system: in its own code page, where one
// that lacks a character writes "?" for it (Japanese has 碼 but not 码, English neither). Such
// a file never gives an archive that is not locked: where the code page holds the text, it
// reads as written and locks the archive with its password; where it does not, the file says
// no password, and nothing is packed.
TEST_F(CodePages, SettingsSavedAsThisSystemsAnsiNeverPackUnlocked) {
    ASSERT_EQ(Run(std::nullopt), 0);
    struct Case {
        const wchar_t* folder;
        const wchar_t* settings;
    };
    for (const Case& c : {Case{L"资料一", L"[初始化]\r\n密码=漢字abc\r\n文件名带密码=假\r\n"},
                          Case{L"资料二", L"[初始化]\r\n密碼=漢字abc\r\n文件名帶密碼=假\r\n"}}) {
        SCOPED_TRACE(Utf8Of(c.folder));
        const WideText written{std::wstring(c.settings)};
        const Bytes saved = CodePageBytes(written.units, GetACP());
        const bool heldWhole = CodePageToWide(saved, GetACP()).units == written.units;
        ASSERT_NO_FATAL_FAILURE(Prepare(saved));
        const WideText folder = Folder(c.folder, L"说明.txt");

        const long exitCode = Run(folder);

        const WideText archive(folder.units + L".rar");
        if (!heldWhole) {
            EXPECT_EQ(exitCode, 2);
            EXPECT_FALSE(PathExists(archive));
            continue;
        }
        ASSERT_EQ(exitCode, 0);
        const UnrarResult locked = RunUnrar({WideText(L"lb"), WideText(L"-p-"), archive});
        EXPECT_EQ(locked.output.find(L"说明.txt"), std::wstring::npos) << "listed without the password";
        const Unpacked unpacked = Unpack(archive, L"漢字abc");
        EXPECT_EQ(unpacked.testExit, 0);
        EXPECT_NE(unpacked.members.find(L"说明.txt"), std::wstring::npos) << unpacked.members;
    }
    // 936 holds both; 932 the Traditional 碼 alone; 1252 neither.
    if (GetACP() == 936) {
        EXPECT_TRUE(PathExists(items_ / L"资料一.rar"));
    }
    if (GetACP() == 932) {
        EXPECT_TRUE(PathExists(items_ / L"资料二.rar"));
    }
}

}  // namespace
