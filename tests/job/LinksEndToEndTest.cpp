// Links inside a folder, end to end with the bridge to the Linux archiver. The archiver is
// told to store symbolic links and junctions as the links they are (-ol): a link to a folder
// outside is stored as a link, not as that folder's files, and a link back to a folder above
// it is stored as a link too, so it loops nowhere. (Wine shows a Linux symbolic link to a
// folder with the reparse-point attribute, as Windows shows a symbolic link or a junction.)
// A loop no attribute reveals (a bind mount here, a link a file server resolves itself on
// Windows) would make the archiver walk without end: such a folder is not packed, with its
// reason, and the run ends.
#include <windows.h>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "support/BoundFolder.h"
#include "support/Files.h"
#include "support/Gbk.h"
#include "support/OpenedArchive.h"
#include "support/PackerFixture.h"
#include "support/Process.h"
#include "support/UnixProcesses.h"
#include "unixrun/WinePath.h"

namespace {

constexpr long kPacked = 0;
constexpr long kItemNotPacked = 2;
const std::wstring kPassword = L"38wf";
// The run ends at once: the folder is looked through before the archiver would start.
constexpr unsigned kLoopRunLimitMs = 30000;

class Links : public PackerFixture {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(PackerFixture::SetUp());
        ASSERT_NO_FATAL_FAILURE(MakePacker());
        ASSERT_TRUE(WriteSettings(L"38wf", L"真", L"日志=真"));
        ASSERT_TRUE(MakeFolder(Item(L"项目")));
        ASSERT_TRUE(MakeFolder(Item(L"项目\\a")));
        ASSERT_TRUE(MakeFolder(Item(L"项目\\a\\b")));
        ASSERT_TRUE(WriteWholeFile(Item(L"项目\\a\\说明.txt"), BytesOf("readme")));
    }
    // A Linux symbolic link at `link` (a path in the items folder) holding `target` as it is.
    bool MakeLink(const wchar_t* link, const wchar_t* target) const {
        const std::optional<std::string> unixLink = UnixPathOf(Item(link).units);
        return unixLink && RunUnixCommand({"/bin/ln", "-s", Utf8Of(target), *unixLink});
    }
    std::vector<std::wstring> LogLines() const { return ReadLog(packer_->Log()).lines; }
};

// Links to a folder outside, to a file, back to a folder above and to the folder itself: each
// stored as the link it is, so the archive is exactly the folder, nothing is packed twice or
// through a link, and the loops end nowhere.
TEST_F(Links, AreStoredAsLinks) {
    ASSERT_TRUE(MakeFolder(Item(L"外部")));
    ASSERT_TRUE(WriteWholeFile(Item(L"外部\\照片.jpg"), BytesOf("photo")));
    ASSERT_TRUE(MakeLink(L"项目/外链", L"../外部"));
    ASSERT_TRUE(MakeLink(L"项目/a/b/说明的链接", L"../说明.txt"));
    ASSERT_TRUE(MakeLink(L"项目/a/b/回去", L"../.."));
    ASSERT_TRUE(MakeLink(L"项目/自己", L"."));
    const WideText item = Item(L"项目");

    EXPECT_EQ(packer_->Run({item}, items_), kPacked);

    const Opened opened = Open(Item(L"项目（密码：38wf）.rar"), kPassword);
    EXPECT_EQ(opened.names, Sorted({L"项目", L"项目/a", L"项目/a/b", L"项目/a/b/回去",
                                    L"项目/a/b/说明的链接", L"项目/a/说明.txt", L"项目/外链",
                                    L"项目/自己"}))
        << opened.output;
    EXPECT_EQ(opened.testExitCode, 0) << opened.output;
    EXPECT_EQ(LogLines(), std::vector<std::wstring>{item.units + L"\t压缩包：项目（密码：38wf）.rar\t完成\t退出码：0"});
}

// A folder that shows the folder packed again, two levels down, as a plain folder: the
// archiver never starts, the run ends at once with the reason, and nothing is left behind.
// The item beside it is packed as ever. (Linux shows a bind mount's own mount point inside
// it as the empty folder below, so here the repeat ends after one round; by its identity the
// folder is the one above, as a link a file server resolves is, which repeats for ever.)
TEST_F(Links, LoopNoAttributeShowsIsNotPacked) {
    ASSERT_TRUE(MakeFolder(Item(L"项目\\a\\b\\回去")));
    const BoundFolder loop(Item(L"项目"), Item(L"项目\\a\\b\\回去"));
    ASSERT_TRUE(loop.Mounted());
    ASSERT_TRUE(PathExists(Item(L"项目\\a\\b\\回去\\a\\说明.txt")));
    ASSERT_TRUE(WriteWholeFile(Item(L"报告.txt"), BytesOf("report")));
    const WideText item = Item(L"项目");

    EXPECT_EQ(RunAndWait(WideText(L"\"") + packer_->Program() + WideText(L"\" \"") + item + WideText(L"\""), items_, kLoopRunLimitMs),
              kItemNotPacked);
    EXPECT_EQ(packer_->Run({Item(L"报告.txt")}, items_), kPacked);

    EXPECT_EQ(ListFolder(items_), Listing({L"报告.txt", L"报告（密码：38wf）.rar", L"项目"}));
    EXPECT_EQ(ListFolder(Item(L"项目")), Listing({L"a"}));
    EXPECT_EQ(LogLines(),
              (std::vector<std::wstring>{
                  item.units + L"\t压缩包：无\t未压缩：文件夹里有指回上层文件夹的链接，会无休止地循环\t退出码：无",
                  Item(L"报告.txt").units + L"\t压缩包：报告（密码：38wf）.rar\t完成\t退出码：0"}));
}

}  // namespace
