// 输出文件夹 reached through a symbolic link, compared with the item by the folders they are:
// packer.exe run end to end with the bridge, links made on the Linux side, which Wine shows as
// the folders they lead to (as Windows shows a junction or a directory link).
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "support/Files.h"
#include "support/Gbk.h"
#include "support/OpenedArchive.h"
#include "support/PackerFixture.h"
#include "support/UnixProcesses.h"
#include "unixrun/WinePath.h"

namespace {

constexpr long kPacked = 0;
constexpr long kItemNotPacked = 2;

class OutputFolderLink : public PackerFixture {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(PackerFixture::SetUp());
        ASSERT_NO_FATAL_FAILURE(MakePacker());
        ASSERT_TRUE(MakeFolder(Item(L"项目")));
        ASSERT_TRUE(MakeFolder(Item(L"项目\\存档")));
        ASSERT_TRUE(WriteWholeFile(Item(L"项目\\说明.txt"), BytesOf("readme")));
        ASSERT_TRUE(MakeFolder(outside_));
    }

    // A symbolic link at `link` (a new name) to the folder `target`, made as a Linux user makes it.
    static bool Link(const WideText& link, const WideText& target) {
        const std::optional<std::string> unixTarget = UnixPathOf(target.units);
        const std::optional<std::string> unixParent = UnixPathOf(ParentOf(link).units);
        if (!unixTarget || !unixParent) return false;
        const std::string name = Utf8Of(link.units.substr(link.units.rfind(L'\\') + 1));
        return RunUnixCommand({"/bin/ln", "-s", *unixTarget, *unixParent + "/" + name});
    }
    static WideText ParentOf(const WideText& path) { return WideText(path.units.substr(0, path.units.rfind(L'\\'))); }

    long PackWithOutputFolder(const WideText& item, const WideText& outputFolder) const {
        if (!packer_->WriteSettings(L"38wf", L"假", L"日志=真\r\n输出文件夹=" + outputFolder.units)) return -2;
        return packer_->Run({item}, items_);
    }

    const WideText outside_ = temp_ / L"别处";
};

// The archive would land inside the folder it packs, and the next run would take in the
// older archive and the run's own temporary files: refused, with the reason, as a folder
// named inside the item by its text is.
TEST_F(OutputFolderLink, ALinkIntoTheItemIsRefused) {
    struct Case {
        const char* name;
        const wchar_t* link;    // made in the test's folder
        const wchar_t* target;  // in the items folder
        const wchar_t* item;    // in the items folder
        const wchar_t* output;  // 输出文件夹, in the test's folder
    };
    const Case cases[] = {
        {"output folder is a link into the item", L"链接", L"项目\\存档", L"项目", L"链接"},
        {"output folder is a link to the item itself", L"链接", L"项目", L"项目", L"链接"},
        {"the item is reached through a link", L"项目链接", L"项目", L"..\\项目链接", L"items\\项目\\存档"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const WideText link = temp_ / c.link;
        ASSERT_TRUE(Link(link, Item(c.target)));
        const WideText item = items_ / c.item;
        EXPECT_EQ(PackWithOutputFolder(item, temp_ / c.output), kItemNotPacked);
        EXPECT_EQ(LastOutcome(packer_->Log()), L"未压缩：输出文件夹在要压缩的文件夹里面");
        EXPECT_EQ(ListFolder(Item(L"项目\\存档")), L"");
        EXPECT_EQ(ListFolder(Item(L"项目")), Listing({L"存档", L"说明.txt"}));
        ASSERT_TRUE(RunUnixCommand({"/bin/rm", "-f", *UnixPathOf(link.units)}));
    }
}

// A link to a folder elsewhere is an output folder like any other: the archive goes there.
TEST_F(OutputFolderLink, ALinkElsewhereTakesTheArchive) {
    const WideText link = temp_ / L"链接";
    ASSERT_TRUE(Link(link, outside_));
    EXPECT_EQ(PackWithOutputFolder(Item(L"项目"), link), kPacked) << LastOutcome(packer_->Log());
    EXPECT_EQ(ListFolder(outside_), Listing({L"项目.rar"}));
    const Opened opened = Open(outside_ / L"项目.rar", L"38wf");
    EXPECT_EQ(opened.names, Sorted({L"项目", L"项目/说明.txt", L"项目/存档"})) << opened.output;
}

}  // namespace
