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
        ASSERT_TRUE(MakeFolder(Item(u8"项目")));
        ASSERT_TRUE(MakeFolder(Item(u8"项目\\存档")));
        ASSERT_TRUE(WriteWholeFile(Item(u8"项目\\说明.txt"), "readme"));
        ASSERT_TRUE(MakeFolder(outside_));
    }

    // A symbolic link at `link` (a new name) to the folder `target`, made as a Linux user makes it.
    static bool Link(const Text& link, const Text& target) {
        const std::optional<std::string> unixTarget = UnixPathOf(WideOfGbk(target));
        const std::optional<std::string> unixParent = UnixPathOf(WideOfGbk(ParentOf(link)));
        if (!unixTarget || !unixParent) return false;
        const std::string name = Utf8Of(WideOfGbk(Text(link.Bytes().substr(link.Bytes().rfind('\\') + 1))));
        return RunUnixCommand({"/bin/ln", "-s", *unixTarget, *unixParent + "/" + name});
    }
    static Text ParentOf(const Text& path) { return Text(path.Bytes().substr(0, path.Bytes().rfind('\\'))); }

    long PackWithOutputFolder(const Text& item, const Text& outputFolder) const {
        if (!packer_->WriteSettings(Text("38wf"), Gbk(u8"假"), Gbk(u8"日志=真\r\n输出文件夹=") + outputFolder)) return -2;
        return packer_->Run({item}, items_);
    }

    const Text outside_ = temp_ / Gbk(u8"别处");
};

// The archive would land inside the folder it packs, and the next run would take in the
// older archive and the run's own temporary files: refused, with the reason, as a folder
// named inside the item by its text is.
TEST_F(OutputFolderLink, ALinkIntoTheItemIsRefused) {
    struct Case {
        const char* name;
        const char8_t* link;    // made in the test's folder
        const char8_t* target;  // in the items folder
        const char8_t* item;    // in the items folder
        const char8_t* output;  // 输出文件夹, in the test's folder
    };
    const Case cases[] = {
        {"output folder is a link into the item", u8"链接", u8"项目\\存档", u8"项目", u8"链接"},
        {"output folder is a link to the item itself", u8"链接", u8"项目", u8"项目", u8"链接"},
        {"the item is reached through a link", u8"项目链接", u8"项目", u8"..\\项目链接", u8"items\\项目\\存档"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Text link = temp_ / Gbk(c.link);
        ASSERT_TRUE(Link(link, Item(c.target)));
        const Text item = items_ + Text("\\") + Gbk(c.item);
        EXPECT_EQ(PackWithOutputFolder(item, temp_ / Gbk(c.output)), kItemNotPacked);
        EXPECT_EQ(LastOutcome(packer_->Log()), Utf8(u8"未压缩：输出文件夹在要压缩的文件夹里面"));
        EXPECT_EQ(ListFolder(Item(u8"项目\\存档")), "");
        EXPECT_EQ(ListFolder(Item(u8"项目")), Listing({Gbk(u8"存档"), Gbk(u8"说明.txt")}));
        ASSERT_TRUE(RunUnixCommand({"/bin/rm", "-f", *UnixPathOf(WideOfGbk(link))}));
    }
}

// A link to a folder elsewhere is an output folder like any other: the archive goes there.
TEST_F(OutputFolderLink, ALinkElsewhereTakesTheArchive) {
    const Text link = temp_ / Gbk(u8"链接");
    ASSERT_TRUE(Link(link, outside_));
    EXPECT_EQ(PackWithOutputFolder(Item(u8"项目"), link), kPacked) << LastOutcome(packer_->Log());
    EXPECT_EQ(ListFolder(outside_), Listing({Gbk(u8"项目.rar")}));
    const Opened opened = Open(outside_ + Text("\\") + Gbk(u8"项目.rar"), "38wf");
    EXPECT_EQ(opened.names, Sorted({Utf8(u8"项目"), Utf8(u8"项目/说明.txt"), Utf8(u8"项目/存档")})) << opened.output;
}

}  // namespace
