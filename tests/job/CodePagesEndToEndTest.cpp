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

std::string Bytes(const wchar_t* utf8) { return Utf8(utf8); }

// Wine takes the display language from the locale as it takes the code page: the program
// speaks Chinese under zh_CN, English under en_US and ja_JP (it has no Japanese words).
bool SpeaksEnglish() { return PRIMARYLANGID(GetUserDefaultUILanguage()) != LANG_CHINESE; }

bool PathExistsWide(const std::wstring& path) { return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

class CodePages : public ::testing::Test {
protected:
    void SetUp() override {
        // Wine takes the code page from the locale of each process; a prefix made under
        // another locale must not decide it.
        std::printf("GetACP() = %u, GetOEMCP() = %u\n", GetACP(), GetOEMCP());
        ASSERT_EQ(GetACP(), ExpectedCodePage()) << "the test runs under the code page it is meant for";
        root_ = temp_.Path().units;
        program_ = root_ + L"\\" + std::wstring(L"工具 ツール") + L"\\packer.exe";
        data_ = root_ + L"\\" + std::wstring(L"工具 ツール") + L"\\data\\";
        items_ = root_ + L"\\items";
        ASSERT_TRUE(CreateDirectoryW((root_ + L"\\" + std::wstring(L"工具 ツール")).c_str(), nullptr));
        ASSERT_TRUE(CreateDirectoryW(items_.c_str(), nullptr));
        ASSERT_TRUE(CopyFileW(BuildPath("packer.exe").units.c_str(), program_.c_str(), TRUE));
    }

    long Run(const std::optional<std::wstring>& item) const {
        std::wstring line = L"\"" + program_ + L"\"";
        if (item) line += L" \"" + *item + L"\"";
        return RunAndWait(line, root_);
    }
    // The first start writes the data folder; then the settings are the case's own.
    void Prepare(const std::string& settings, const std::optional<std::string>& comment = std::nullopt) const {
        ASSERT_EQ(Run(std::nullopt), 0);
        ASSERT_TRUE(WriteWholeFile(data_ + std::wstring(L"压缩配置.ini"), settings));
        if (comment) {
            ASSERT_TRUE(WriteWholeFile(data_ + std::wstring(L"注释.txt"), *comment));
        }
        // The archiver of a build without one: the bridge to the Linux archiver.
        ASSERT_TRUE(PathExistsWide(data_ + L"Rar.exe"));
    }
    std::wstring Folder(const wchar_t* name, const wchar_t* file) const {
        const std::wstring folder = items_ + L"\\" + std::wstring(name);
        EXPECT_TRUE(CreateDirectoryW(folder.c_str(), nullptr));
        EXPECT_TRUE(WriteWholeFile(folder + L"\\" + std::wstring(file), Bytes(L"内容 내용 content")));
        return folder;
    }

    TempFolder temp_;
    std::wstring root_;
    std::wstring program_;
    std::wstring data_;
    std::wstring items_;
};

// What unrar finds in the archive with the password: its members (bare names) and comment.
struct Unpacked {
    int listExit = -1;
    std::string members;
    std::string comment;
    int testExit = -1;
};

Unpacked Unpack(const std::wstring& archive, const std::wstring& password) {
    Unpacked unpacked;
    const UnrarResult bare = RunUnrar({WideText(L"lb"), WideText(L"-p") + password, archive});
    unpacked.listExit = bare.exitCode;
    unpacked.members = bare.output;
    // "\nUNRAR <version> ...\n\n", then the comment, then "\n\nArchive: <name>\n".
    const std::string listed = RunUnrar({WideText(L"l"), WideText(L"-p") + password, archive}).output;
    const std::size_t bannerEnd = listed.find("\n\n", 1);
    const std::size_t archiveLine = listed.find("\n\nArchive: ");
    if (bannerEnd != std::string::npos && archiveLine != std::string::npos && archiveLine > bannerEnd)
        unpacked.comment = listed.substr(bannerEnd + 2, archiveLine - bannerEnd - 2);
    unpacked.testExit = RunUnrar({WideText(L"t"), WideText(L"-p") + password, archive}).exitCode;
    return unpacked;
}

TEST_F(CodePages, FirstStartWritesTheThreeFilesByName) {
    EXPECT_EQ(Run(std::nullopt), 0);

    EXPECT_EQ(ListFolderNames(data_), Sorted({L"Rar.exe", L"压缩配置.ini", L"注释.txt"}));
    EXPECT_EQ(ReadWholeFile(data_ + std::wstring(L"注释.txt")), Bytes(L"注释"));
    const std::string settings = L"[初始化]\r\n密码=38wf\r\n文件名带密码=真";
    // Code page 936 on a Chinese Windows, as always; UTF-8 with a byte-order mark elsewhere,
    // which Notepad there shows right.
    const std::string expected = GetACP() == 936 ? GbkOf(L"[初始化]\r\n密码=38wf\r\n文件名带密码=真").Bytes()
                                                 : "\xEF\xBB\xBF" + settings;
    EXPECT_EQ(Hex(ReadWholeFile(data_ + std::wstring(L"压缩配置.ini")).value_or(Bytes())), Hex(expected));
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
    ASSERT_NO_FATAL_FAILURE(Prepare(Bytes(L"[初始化]\r\n密码=38wf\r\n文件名带密码=真\r\n")));
    const std::wstring folder = Folder(c.folder, c.file);

    EXPECT_EQ(Run(folder), 0);

    const std::wstring archive = folder + std::wstring(L"（密码：38wf）.rar");
    EXPECT_EQ(ListFolderNames(items_), Sorted({std::wstring(c.folder), std::wstring(c.folder) + std::wstring(L"（密码：38wf）.rar")}));
    const Unpacked unpacked = Unpack(archive, L"38wf");
    EXPECT_EQ(unpacked.listExit, 0) << unpacked.members;
    // unrar lists the file before its folder.
    EXPECT_EQ(unpacked.members, Bytes(c.folder) + "/" + Bytes(c.file) + "\n" + Bytes(c.folder) + "\n");
    EXPECT_EQ(unpacked.comment, Bytes(L"注释"));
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
    const std::string settings = GbkOf(L"[初始化]\r\n密码=中文密码\r\n文件名带密码=真\r\n日志=真\r\n").Bytes();
    const std::string comment = GbkOf(L"资料说明\r\n第二行").Bytes();
    ASSERT_NO_FATAL_FAILURE(Prepare(settings, comment));
    const std::wstring folder = Folder(L"报告", L"一.txt");

    EXPECT_EQ(Run(folder), 0);

    const std::wstring archive = folder + std::wstring(L"（密码：中文密码）.rar");
    ASSERT_TRUE(PathExistsWide(archive));
    const Unpacked unpacked = Unpack(archive, L"中文密码");
    EXPECT_EQ(unpacked.testExit, 0);
    EXPECT_EQ(unpacked.comment, Bytes(L"资料说明\r\n第二行"));
    const std::optional<Bytes> log = ReadWholeFile(data_ + std::wstring(L"日志.txt"));
    ASSERT_TRUE(log.has_value());
    const std::string line = SpeaksEnglish() ? Bytes(L"\tArchive: 报告（密码：中文密码）.rar\tDone\tExit code: 0\r\n")
                                             : Bytes(L"\t压缩包：报告（密码：中文密码）.rar\t完成\t退出码：0\r\n");
    EXPECT_NE(log->find(Utf8Of(folder) + line), std::string::npos)
        << *log;
}

// A password that code page 936 cannot hold, saved as UTF-8: the archive is locked with it
// and named with it, where once no archive was made.
TEST_F(CodePages, PasswordOfAnyScript) {
    ASSERT_NO_FATAL_FAILURE(Prepare(Bytes(L"[初始化]\r\n密码=비밀🎉\r\n文件名带密码=真\r\n")));
    const std::wstring folder = Folder(L"报告", L"一.txt");

    EXPECT_EQ(Run(folder), 0);

    const std::wstring archive = folder + std::wstring(L"（密码：비밀🎉）.rar");
    ASSERT_TRUE(PathExistsWide(archive));
    EXPECT_EQ(Unpack(archive, L"비밀🎉").testExit, 0);
}

// The notification's texts are UTF-16 from the start; none passes through the system's code page.
TEST(CodePagesTexts, NotificationTextsReadBack) {
    EXPECT_EQ(Utf8Of(ProgressTip(Language::Simplified, 0, 1, WideText{L"报告"}, 55).units), Bytes(L"报告 55%"));
    PackOutcome done;
    done.archive = WideText{L"D:\\Work\\报告（密码：38wf）.rar"};
    done.exitCode = 0;
    const FinishedNotice notice = NoticeFor({FinishedItem{WideText{L"报告"}, done}}, Language::Simplified);
    EXPECT_EQ(Utf8Of(notice.title.units) + "|" + Utf8Of(notice.text.units), Bytes(L"已完成|报告（密码：38wf）.rar"));
}

// The Explorer entry this copy makes runs this copy, whatever the code page, and is named in the
// system's language: 加密压缩 on a Chinese one (read on an open folder's background, the place
// whose entry is a command).
TEST_F(CodePages, ExplorerEntryReadsBack) {
    ASSERT_NO_FATAL_FAILURE(Prepare(Bytes(L"[初始化]\r\n密码=38wf\r\n右键菜单=真\r\n")));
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
            std::wstring(command).find(program_) != std::wstring::npos)
            ours.push_back(name);
    }
    ASSERT_EQ(ours.size(), 1u) << "one entry runs this copy";
    wchar_t text[256] = {};
    DWORD bytes = sizeof text;
    EXPECT_EQ(RegGetValueW(shell, ours[0].c_str(), nullptr, RRF_RT_REG_SZ, nullptr, text, &bytes), ERROR_SUCCESS);
    RegCloseKey(shell);
    EXPECT_EQ(Utf8Of(text), SpeaksEnglish() ? "Pack with password" : Bytes(L"加密压缩"));

    // Taken away again, so that no later run finds it.
    ASSERT_TRUE(WriteWholeFile(data_ + std::wstring(L"压缩配置.ini"), Bytes(L"[初始化]\r\n密码=38wf\r\n右键菜单=假\r\n")));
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
        SCOPED_TRACE(Utf8(c.folder));
        const WideText written{std::wstring(c.settings)};
        const WideText saved = WideToText(written, GetACP());
        const bool heldWhole = CodePageToWide(::Bytes{{saved.Bytes().begin(), saved.Bytes().end()}}, GetACP()).units ==
                               written.units;
        ASSERT_NO_FATAL_FAILURE(Prepare(saved.Bytes()));
        const std::wstring folder = Folder(c.folder, L"说明.txt");

        const long exitCode = Run(folder);

        const std::wstring archive = folder + L".rar";
        if (!heldWhole) {
            EXPECT_EQ(exitCode, 2);
            EXPECT_FALSE(PathExistsWide(archive));
            continue;
        }
        ASSERT_EQ(exitCode, 0);
        const UnrarResult locked = RunUnrar({WideText(L"lb"), WideText(L"-p-"), archive});
        EXPECT_EQ(locked.output.find(Utf8(L"说明.txt")), std::string::npos) << "listed without the password";
        const Unpacked unpacked = Unpack(archive, L"漢字abc");
        EXPECT_EQ(unpacked.testExit, 0);
        EXPECT_NE(unpacked.members.find(Utf8(L"说明.txt")), std::string::npos) << unpacked.members;
    }
    // 936 holds both; 932 the Traditional 碼 alone; 1252 neither.
    if (GetACP() == 936) {
        EXPECT_TRUE(PathExistsWide(items_ + L"\\" + std::wstring(L"资料一.rar")));
    }
    if (GetACP() == 932) {
        EXPECT_TRUE(PathExistsWide(items_ + L"\\" + std::wstring(L"资料二.rar")));
    }
}

}  // namespace
