// A selection chosen in Explorer through the entry of files and folders, with 复制分享文字=真
// and 密码=随机, on the virtual X display: the drop target's server packs the three items in
// one run, each its own archive with its own password, and leaves one share text on the
// clipboard naming all three, each with the password that opens it.
//
// COM starts the server (Wine's ole32 creates the process from the creating thread) with the
// test's environment, DISPLAY included, on the desktop of that thread: the test enters a
// desktop of its own first, as the share text's other runs do, and keeps a hidden window
// there, without which Wine's desktop process ends and takes the clipboard's contents along.
// The test writes the current user's classes, as the menu's tests do, and the clipboard, as
// the share text's do, so ctest runs it apart from both (RESOURCE_LOCK).
#include <windows.h>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "job/data/DataFileNames.h"
#include "job/item/RandomText.h"
#include "job/menu/SelectionOfThree.h"
#include "support/ClipboardText.h"
#include "support/ExplorerDrop.h"
#include "support/Files.h"
#include "support/Gbk.h"
#include "support/OpenedArchive.h"
#include "support/PackerFolder.h"
#include "support/TempFolder.h"
#include "support/VirtualDesktop.h"
#include "win/UniqueWindow.h"

namespace {

constexpr wchar_t kSettings[] = L"右键菜单=真\r\n日志=真\r\n复制分享文字=真";

class SelectionShareRun : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(desktop_.Ready()) << desktop_.Error();
        ASSERT_TRUE(desktop_.Enter()) << GetLastError();
        window_ = UniqueWindow(CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr));
        ASSERT_TRUE(window_) << GetLastError();
        copy_ = std::make_unique<PackerFolder>(temp_ / L"工具");
        ASSERT_TRUE(copy_->Ready());
    }
    void TearDown() override {
        // The entries go with the copy, so that no later run finds them.
        if (copy_ && PathExists(copy_->Program()) &&
            copy_->WriteSettings(L"38wf", L"假", L"右键菜单=假"))
            copy_->Run({}, temp_.Path());
    }
    std::wstring FilesEntryClass() const {
        // The identity file holds ASCII hex digits.
        const std::string identity = StringOf(ReadWholeFile(copy_->Data() / kMenuIdentityFileName).value_or(Bytes()));
        return DropTargetClassOf(L"*\\shell\\packer." + std::wstring(identity.begin(), identity.end())).value_or(L"");
    }

    VirtualDesktop desktop_;
    UniqueWindow window_;
    TempFolder temp_;
    std::unique_ptr<PackerFolder> copy_;
};

struct Shared {
    std::wstring archive;
    std::wstring password;
};

// The share text's parts: an archive's name, then its password, a blank line between archives.
std::vector<Shared> SharedArchives(const std::wstring& text) {
    const std::wregex part(L"([^\r\n]+)\r\n解压密码：([" + std::wstring(kUnmistakableCharacters) + L"]{8})(\r\n\r\n|$)");
    std::vector<Shared> found;
    for (std::wsregex_iterator it(text.begin(), text.end(), part), end; it != end; ++it)
        found.push_back({(*it)[1], (*it)[2]});
    return found;
}

// Three items of a Chinese-named folder, a folder among them, selected together: three
// archives, and one text on the clipboard that names them in the selection's order, each
// with a password of its own that opens it (and that the run's log has for it).
TEST_F(SelectionShareRun, ASelectionLeavesOneShareTextForAllItsArchives) {
    ASSERT_TRUE(copy_->WriteSettings(L"随机", L"假", kSettings));
    ASSERT_EQ(copy_->Run({}, temp_.Path()), 0);
    const std::wstring clsid = FilesEntryClass();
    ASSERT_FALSE(clsid.empty()) << "no drop target";
    const WideText folder = temp_ / L"工作 资料";
    ASSERT_TRUE(MakeSelectionOfThree(folder));

    const DropResult drop = DropAsExplorer(clsid, folder.units, kSelectionOfThree, copy_->Program().units);
    ASSERT_TRUE(drop.dropped) << drop.failure;
    EXPECT_EQ(drop.exitCode, 0) << drop.failure;

    const std::optional<std::wstring> text = ClipboardText();
    ASSERT_TRUE(text) << "nothing on the clipboard";
    const std::vector<Shared> shared = SharedArchives(*text);
    ASSERT_EQ(shared.size(), 3u) << Utf8Of(*text);
    const std::vector<SelectedArchive> expected = SelectionOfThreeArchives();
    const std::vector<std::wstring> log = ReadLog(copy_->Log()).lines;
    ASSERT_EQ(log.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(Utf8Of(shared[i].archive));
        EXPECT_EQ(shared[i].archive, expected[i].archive);
        EXPECT_NE(log[i].find(L"\t解压密码：" + shared[i].password), std::string::npos) << log[i];
        const Opened opened = Open(folder / expected[i].archive, shared[i].password);
        EXPECT_EQ(opened.testExitCode, 0) << opened.output;
        EXPECT_EQ(opened.names, expected[i].names) << opened.output;
    }
    EXPECT_NE(shared[0].password, shared[1].password);
    EXPECT_NE(shared[1].password, shared[2].password);
    EXPECT_NE(shared[0].password, shared[2].password);
}

}  // namespace
