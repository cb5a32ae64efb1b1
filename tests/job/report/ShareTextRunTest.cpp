// packer.exe with 复制分享文字=真, the bridge to the Linux archiver as Rar.exe, on the virtual X
// display: once the run has ended, the clipboard holds each archive's name and the password
// that opens it; a clipboard another program keeps open is given up with a line in the log;
// without a display the run packs as without the key.
//
// What Wine does with the clipboard (Wine 8): the text is kept by the Wine server, and stays
// after packer.exe has ended, for as long as Wine's desktop process (explorer.exe /desktop,
// which serves the clipboard to X) lives. That process ends a few seconds after the last
// window on the display is gone and takes the clipboard's contents with it: a program that
// later opens the clipboard finds it empty. A user's desktop has windows open; here the
// test's own hidden window stands in for them. Without a display the Wine server keeps the
// text all the same, for the programs of the Wine session only.
// The runs are on a desktop of the test's own: the default one may be served at that moment
// by a desktop process that a program without a display started (the tests of other programs
// run at the same time), where a program on the display can make no window.
#include <windows.h>

#include <gtest/gtest.h>

#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "job/item/RandomText.h"
#include "support/ClipboardText.h"
#include "support/Files.h"
#include "support/Gbk.h"
#include "support/OpenedArchive.h"
#include "support/PackerFixture.h"
#include "support/ScopedEnvironment.h"
#include "support/VirtualDesktop.h"
#include "win/UniqueWindow.h"

namespace {

constexpr DWORD kRunLimitMs = 120000;

// A window of the test's own, never shown: while it is there, Wine's desktop process stays.
UniqueWindow HiddenWindow() {
    return UniqueWindow(CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr));
}

// Puts text on the clipboard and leaves it open when asked: the test then holds it, as a
// clipboard manager does for a moment, for as long as it likes.
bool PutText(HWND window, const std::wstring& text, bool keepOpen) {
    if (!OpenClipboardOf(window)) return false;
    bool put = false;
    if (EmptyClipboard()) {
        const std::size_t bytes = (text.size() + 1) * sizeof(wchar_t);
        if (HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, bytes)) {
            memcpy(GlobalLock(block), text.c_str(), bytes);
            GlobalUnlock(block);
            put = SetClipboardData(CF_UNICODETEXT, block) != nullptr;
            if (!put) GlobalFree(block);
        }
    }
    if (!keepOpen || !put) CloseClipboard();
    return put;
}

class ShareTextRun : public PackerFixture {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(PackerFixture::SetUp());
        ASSERT_TRUE(desktop_.Ready()) << desktop_.Error();
        ASSERT_TRUE(desktop_.Enter()) << GetLastError();
        window_ = HiddenWindow();
        ASSERT_TRUE(window_) << GetLastError();
        ASSERT_NO_FATAL_FAILURE(MakePacker());
        ASSERT_TRUE(MakeFolder(current_));
        ASSERT_TRUE(PutText(window_.get(), L"before the run", false));
    }
    // packer.exe on the test's desktop, each item in double quotes; its exit code, or -1.
    long Run(const std::vector<WideText>& items) const {
        std::wstring line = L"\"" + packer_->Program().units + L"\"";
        for (const WideText& item : items) line += L" \"" + item.units + L"\"";
        const UniqueProcessInformation run = desktop_.Start(line, current_.units);
        if (!run.process || WaitForSingleObject(run.process.get(), kRunLimitMs) != WAIT_OBJECT_0) return -1;
        DWORD exitCode = 0;
        return GetExitCodeProcess(run.process.get(), &exitCode) ? static_cast<long>(exitCode) : -1;
    }
    std::vector<std::wstring> LogLines() const { return ReadLog(packer_->Log()).lines; }

    VirtualDesktop desktop_;
    UniqueWindow window_;
};

// Two archives with passwords made for them that their names do not show: the clipboard
// holds each name and the password the log has for it, which opens it.
TEST_F(ShareTextRun, ClipboardHoldsEachArchiveWithItsPassword) {
    ASSERT_TRUE(WriteSettings(L"随机", L"假", L"多项分别压缩=真\r\n日志=真\r\n复制分享文字=真"));
    const WideText first = Item(L"报告.txt");
    const WideText second = Item(L"照片");
    ASSERT_TRUE(WriteWholeFile(first, BytesOf("report")));
    ASSERT_TRUE(MakeFolder(second));
    ASSERT_TRUE(WriteWholeFile(Item(L"照片\\1.jpg"), BytesOf("jpeg")));

    ASSERT_EQ(Run({first, second}), 0);

    const std::vector<std::wstring> lines = LogLines();
    ASSERT_EQ(lines.size(), 2u);
    std::vector<std::wstring> passwords;
    const std::wregex form(L".*\t解压密码：([" + std::wstring(kUnmistakableCharacters) + L"]{8})");
    for (const std::wstring& line : lines) {
        std::wsmatch parts;
        ASSERT_TRUE(std::regex_match(line, parts, form)) << line;
        passwords.push_back(parts[1]);
    }
    EXPECT_NE(passwords[0], passwords[1]);
    const std::optional<std::wstring> text = ClipboardText();
    ASSERT_TRUE(text);
    EXPECT_EQ(*text, L"报告.rar\r\n解压密码：" + passwords[0] + L"\r\n\r\n照片.rar\r\n解压密码：" + passwords[1]);
    EXPECT_EQ(Open(Item(L"报告.rar"), passwords[0]).testExitCode, 0);
    EXPECT_EQ(Open(Item(L"照片.rar"), passwords[1]).names, Sorted({L"照片", L"照片/1.jpg"}));
}

// The password the settings give, shown in the name; an item that got no archive is not in
// the text.
TEST_F(ShareTextRun, ClipboardHoldsTheGivenPasswordAndOnlyArchivesMade) {
    ASSERT_TRUE(WriteSettings(L"38wf", L"真", L"多项分别压缩=真\r\n复制分享文字=真"));
    const WideText file = Item(L"报告.txt");
    ASSERT_TRUE(WriteWholeFile(file, BytesOf("report")));

    ASSERT_EQ(Run({Item(L"不存在.txt"), file}), 2);

    EXPECT_EQ(ClipboardText().value_or(L"none"), std::wstring(L"报告（密码：38wf）.rar\r\n解压密码：38wf"));
}

// A clipboard that another program keeps open for the whole run: packer tries for a moment,
// then packs on as without the key, and the log says the text was not copied.
TEST_F(ShareTextRun, BusyClipboardIsGivenUpWithALogLine) {
    ASSERT_TRUE(WriteSettings(L"38wf", L"真", L"日志=真\r\n复制分享文字=真"));
    const WideText file = Item(L"报告.txt");
    ASSERT_TRUE(WriteWholeFile(file, BytesOf("report")));
    ASSERT_TRUE(PutText(window_.get(), L"held by another program", true));

    const long exitCode = Run({file});
    CloseClipboard();

    EXPECT_EQ(exitCode, 0);
    EXPECT_EQ(ListFolderNames(items_), Sorted(std::vector<std::wstring>{L"报告.txt", L"报告（密码：38wf）.rar"}));
    EXPECT_EQ(LogLines(), (std::vector<std::wstring>{
                              file.units + std::wstring(L"\t压缩包：报告（密码：38wf）.rar\t完成\t退出码：0"),
                              packer_->Program().units + std::wstring(L"\t复制分享文字：剪贴板被其他程序占用，未能复制")}));
    EXPECT_EQ(ClipboardText(), std::optional<std::wstring>(L"held by another program"));
}

// No X display (DISPLAY unset for packer.exe, which runs on the default desktop as the other
// tests' runs do): the same archive and log as without the key.
TEST_F(ShareTextRun, WithoutADisplayPacksAsWithoutTheKey) {
    ASSERT_TRUE(WriteSettings(L"38wf", L"真", L"日志=真\r\n复制分享文字=真"));
    const WideText file = Item(L"报告.txt");
    ASSERT_TRUE(WriteWholeFile(file, BytesOf("report")));

    long exitCode = -1;
    {
        const ScopedEnvironment noDisplay(L"DISPLAY", std::nullopt);
        exitCode = packer_->Run({file}, current_);
    }

    EXPECT_EQ(exitCode, 0);
    EXPECT_EQ(ListFolderNames(items_), Sorted(std::vector<std::wstring>{L"报告.txt", L"报告（密码：38wf）.rar"}));
    EXPECT_EQ(Open(Item(L"报告（密码：38wf）.rar"), L"38wf").testExitCode, 0);
    EXPECT_EQ(LogLines(), std::vector<std::wstring>{file.units + std::wstring(L"\t压缩包：报告（密码：38wf）.rar\t完成\t退出码：0")});
    // The Wine server holds the clipboard without a display too: the session's programs on
    // the display read what the run put there.
    EXPECT_EQ(ClipboardText().value_or(L"none"), std::wstring(L"报告（密码：38wf）.rar\r\n解压密码：38wf"));
}

}  // namespace
