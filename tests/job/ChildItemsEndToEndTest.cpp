// packer.exe with 子项分别压缩=真, end to end under Wine: a dropped folder's children each
// become a real archive of their own inside it (the bridge to the Linux archiver), read
// back with unrar.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "support/Files.h"
#include "support/Gbk.h"
#include "support/OpenedArchive.h"
#include "support/PackerFixture.h"
#include "support/Unrar.h"

namespace {

const std::wstring kPassword = L"38wf";

class PackedChildren : public PackerFixture {
protected:
    void Prepare(const std::wstring& moreSettings = L"") {
        ASSERT_NO_FATAL_FAILURE(MakePacker());
        ASSERT_TRUE(WriteSettings(L"38wf", L"真", L"子项分别压缩=真\r\n日志=真\r\n" + moreSettings));
        ASSERT_TRUE(MakeFolder(current_));
    }
};

// Two files and a folder with a file of its own: three archives inside the folder, each of
// its child alone, in Explorer's order in the log.
TEST_F(PackedChildren, EachChildGetsItsOwnArchiveInsideTheFolder) {
    ASSERT_NO_FATAL_FAILURE(Prepare());
    const Bytes photo = Incompressible(200 * 1024);
    ASSERT_NO_FATAL_FAILURE(WriteItemFiles({{L"相册\\说明.txt", BytesOf("readme")},
                                            {L"相册\\海边.jpg", photo},
                                            {L"相册\\2024\\深处\\笔记.txt", SlowToPack(64 * 1024)}}));

    ASSERT_EQ(packer_->Run({Item(L"相册")}, current_), 0) << LastOutcome(packer_->Log());

    EXPECT_EQ(ListFolder(items_), Listing({L"相册"}));
    EXPECT_EQ(ListFolder(Item(L"相册")),
              Listing({L"2024", L"2024（密码：38wf）.rar", L"海边.jpg", L"海边（密码：38wf）.rar",
                       L"说明.txt", L"说明（密码：38wf）.rar"}));
    ExpectArchiveHolds(Item(L"相册\\说明（密码：38wf）.rar"), kPassword, {L"说明.txt"}, {{L"说明.txt", BytesOf("readme")}});
    ExpectArchiveHolds(Item(L"相册\\海边（密码：38wf）.rar"), kPassword, {L"海边.jpg"}, {{L"海边.jpg", photo}});
    ExpectArchiveHolds(Item(L"相册\\2024（密码：38wf）.rar"), kPassword,
                       {L"2024", L"2024/深处", L"2024/深处/笔记.txt"},
                       {{L"2024\\深处\\笔记.txt", SlowToPack(64 * 1024)}});
    // 2024 first (digits before letters), then by pinyin: 海 (hai) before 说 (shuo).
    EXPECT_EQ(ReadLog(packer_->Log()).lines,
              (std::vector<std::wstring>{
                  Item(L"相册\\2024").units + L"\t压缩包：2024（密码：38wf）.rar\t完成\t退出码：0",
                  Item(L"相册\\海边.jpg").units + L"\t压缩包：海边（密码：38wf）.rar\t完成\t退出码：0",
                  Item(L"相册\\说明.txt").units + L"\t压缩包：说明（密码：38wf）.rar\t完成\t退出码：0"}));
}

// With 输出文件夹 the archives go there; when that folder is itself a child, it cannot be
// packed (its archive would go into it) and is skipped, while the children after it and
// before it are packed: exit code 2, a line per child.
TEST_F(PackedChildren, AChildThatCannotBePackedIsSkippedAndTheRestGoOn) {
    const WideText output = Item(L"资料\\压缩包");
    ASSERT_NO_FATAL_FAILURE(Prepare(L"输出文件夹=" + output.units));
    ASSERT_NO_FATAL_FAILURE(WriteItemFiles({{L"资料\\1 报告.txt", BytesOf("one")},
                                            {L"资料\\2 表格.csv", BytesOf("two")},
                                            {L"资料\\10 附件\\图.png", BytesOf("three")}}));
    ASSERT_TRUE(MakeFolder(output));

    ASSERT_EQ(packer_->Run({Item(L"资料")}, current_), 2) << LastOutcome(packer_->Log());

    EXPECT_EQ(ListFolder(Item(L"资料")),
              Listing({L"1 报告.txt", L"10 附件", L"2 表格.csv", L"压缩包"}));
    EXPECT_EQ(ListFolder(output), Listing({L"1 报告（密码：38wf）.rar", L"10 附件（密码：38wf）.rar",
                                           L"2 表格（密码：38wf）.rar"}));
    ExpectArchiveHolds(output / L"1 报告（密码：38wf）.rar", kPassword, {L"1 报告.txt"}, {{L"1 报告.txt", BytesOf("one")}});
    ExpectArchiveHolds(output / L"2 表格（密码：38wf）.rar", kPassword, {L"2 表格.csv"}, {{L"2 表格.csv", BytesOf("two")}});
    ExpectArchiveHolds(output / L"10 附件（密码：38wf）.rar", kPassword, {L"10 附件", L"10 附件/图.png"},
                       {{L"10 附件\\图.png", BytesOf("three")}});
    EXPECT_EQ(ReadLog(packer_->Log()).lines,
              (std::vector<std::wstring>{
                  Item(L"资料\\1 报告.txt").units + L"\t压缩包：1 报告（密码：38wf）.rar\t完成\t退出码：0",
                  Item(L"资料\\2 表格.csv").units + L"\t压缩包：2 表格（密码：38wf）.rar\t完成\t退出码：0",
                  Item(L"资料\\10 附件").units + L"\t压缩包：10 附件（密码：38wf）.rar\t完成\t退出码：0",
                  output.units + L"\t压缩包：无\t未压缩：输出文件夹在要压缩的文件夹里面\t退出码：无"}));
}

// A folder with nothing in it gets no archive, with the reason, as an item that cannot be
// packed; a file dropped beside it is packed as without the key.
TEST_F(PackedChildren, AnEmptyFolderGetsNoArchiveAndAFileIsPackedAsItIs) {
    ASSERT_NO_FATAL_FAILURE(Prepare(L"多项分别压缩=真"));
    ASSERT_TRUE(MakeFolder(Item(L"空文件夹")));
    ASSERT_NO_FATAL_FAILURE(WriteItemFiles({{L"报告.txt", BytesOf("report")}}));

    ASSERT_EQ(packer_->Run({Item(L"空文件夹"), Item(L"报告.txt")}, current_), 2) << LastOutcome(packer_->Log());

    EXPECT_EQ(ListFolder(Item(L"空文件夹")), L"");
    EXPECT_EQ(ListFolder(items_), Listing({L"报告.txt", L"报告（密码：38wf）.rar", L"空文件夹"}));
    ExpectArchiveHolds(Item(L"报告（密码：38wf）.rar"), kPassword, {L"报告.txt"}, {{L"报告.txt", BytesOf("report")}});
    EXPECT_EQ(ReadLog(packer_->Log()).lines,
              (std::vector<std::wstring>{
                  Item(L"空文件夹").units +
                      L"\t压缩包：无\t未压缩：文件夹里没有文件或文件夹（子项分别压缩=真 时逐个压缩它里面的每一项）\t退出码：无",
                  Item(L"报告.txt").units + L"\t压缩包：报告（密码：38wf）.rar\t完成\t退出码：0"}));
}

}  // namespace

namespace {

// The same folder dropped again: the archives the first drop made beside the children are
// earlier runs' archives, not children, so the second drop gives (2) archives of the children
// themselves, each holding its child alone, and no archive of an archive; an archive the
// user keeps there that no child names is a child as before.
TEST_F(PackedChildren, ASecondDropPacksNoArchiveOfAnArchive) {
    ASSERT_NO_FATAL_FAILURE(Prepare());
    const Bytes kept = BytesOf(ViewOf(ReadWholeFile(packer_->Program()).value_or(Bytes())).substr(0, 4096));
    ASSERT_NO_FATAL_FAILURE(
        WriteItemFiles({{L"相册\\说明.txt", BytesOf("readme")}, {L"相册\\2024\\海边.jpg", BytesOf("photo")}, {L"相册\\旧照片.rar", kept}}));

    ASSERT_EQ(packer_->Run({Item(L"相册")}, current_), 0) << LastOutcome(packer_->Log());
    ASSERT_EQ(packer_->Run({Item(L"相册")}, current_), 0) << LastOutcome(packer_->Log());

    EXPECT_EQ(ListFolderNames(Item(L"相册")),
              Sorted({L"2024", L"2024（密码：38wf）.rar", L"2024（密码：38wf）(2).rar", L"说明.txt",
                      L"说明（密码：38wf）.rar", L"说明（密码：38wf）(2).rar", L"旧照片.rar",
                      L"旧照片（密码：38wf）.rar", L"旧照片（密码：38wf）(2).rar"}));
    ExpectArchiveHolds(Item(L"相册\\说明（密码：38wf）(2).rar"), kPassword, {L"说明.txt"}, {{L"说明.txt", BytesOf("readme")}});
    ExpectArchiveHolds(Item(L"相册\\2024（密码：38wf）(2).rar"), kPassword, {L"2024", L"2024/海边.jpg"},
                       {{L"2024\\海边.jpg", BytesOf("photo")}});
    ExpectArchiveHolds(Item(L"相册\\旧照片（密码：38wf）(2).rar"), kPassword, {L"旧照片.rar"}, {{L"旧照片.rar", kept}});
}

}  // namespace
