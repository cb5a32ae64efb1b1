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

const std::string kPassword = "38wf";

class PackedChildren : public PackerFixture {
protected:
    void Prepare(const std::u8string& moreSettings = u8"") {
        ASSERT_NO_FATAL_FAILURE(MakePacker());
        ASSERT_TRUE(WriteSettings(u8"38wf", u8"真", u8"子项分别压缩=真\r\n日志=真\r\n" + moreSettings));
        ASSERT_TRUE(MakeFolder(current_));
    }
    // Makes each file (a path below the items folder) and the folders it lies in.
    void Write(const std::map<std::u8string, std::string>& files) {
        for (const auto& [path, bytes] : files) ASSERT_NO_FATAL_FAILURE(WriteItemFile(path.c_str(), bytes));
    }
    void ExpectArchiveHolds(const Text& archive, const std::vector<std::string>& names,
                            const std::map<std::u8string, std::string>& files) {
        ::ExpectArchiveHolds(archive, kPassword, temp_ / Text("out"), names, files);
    }
    std::string Shown(const Text& path) const { return Utf8Of(WideOfGbk(path)); }
};

// Two files and a folder with a file of its own: three archives inside the folder, each of
// its child alone, in Explorer's order in the log.
TEST_F(PackedChildren, EachChildGetsItsOwnArchiveInsideTheFolder) {
    ASSERT_NO_FATAL_FAILURE(Prepare());
    const std::string photo = Incompressible(200 * 1024);
    ASSERT_NO_FATAL_FAILURE(Write({{u8"相册\\说明.txt", "readme"},
                                   {u8"相册\\海边.jpg", photo},
                                   {u8"相册\\2024\\深处\\笔记.txt", SlowToPack(64 * 1024)}}));

    ASSERT_EQ(packer_->Run({Item(u8"相册")}, current_), 0) << LastOutcome(packer_->Log());

    EXPECT_EQ(ListFolder(items_), Listing({Gbk(u8"相册")}));
    EXPECT_EQ(ListFolder(Item(u8"相册")),
              Listing({Gbk(u8"2024"), Gbk(u8"2024（密码：38wf）.rar"), Gbk(u8"海边.jpg"), Gbk(u8"海边（密码：38wf）.rar"),
                       Gbk(u8"说明.txt"), Gbk(u8"说明（密码：38wf）.rar")}));
    ExpectArchiveHolds(Item(u8"相册\\说明（密码：38wf）.rar"), {Utf8(u8"说明.txt")}, {{u8"说明.txt", "readme"}});
    ExpectArchiveHolds(Item(u8"相册\\海边（密码：38wf）.rar"), {Utf8(u8"海边.jpg")}, {{u8"海边.jpg", photo}});
    ExpectArchiveHolds(Item(u8"相册\\2024（密码：38wf）.rar"),
                       {"2024", Utf8(u8"2024/深处"), Utf8(u8"2024/深处/笔记.txt")},
                       {{u8"2024\\深处\\笔记.txt", SlowToPack(64 * 1024)}});
    // 2024 first (digits before letters), then by pinyin: 海 (hai) before 说 (shuo).
    EXPECT_EQ(ReadLog(packer_->Log()).lines,
              (std::vector<std::string>{
                  Shown(Item(u8"相册\\2024")) + Utf8(u8"\t压缩包：2024（密码：38wf）.rar\t完成\t退出码：0"),
                  Shown(Item(u8"相册\\海边.jpg")) + Utf8(u8"\t压缩包：海边（密码：38wf）.rar\t完成\t退出码：0"),
                  Shown(Item(u8"相册\\说明.txt")) + Utf8(u8"\t压缩包：说明（密码：38wf）.rar\t完成\t退出码：0")}));
}

// With 输出文件夹 the archives go there; when that folder is itself a child, it cannot be
// packed (its archive would go into it) and is skipped, while the children after it and
// before it are packed: exit code 2, a line per child.
TEST_F(PackedChildren, AChildThatCannotBePackedIsSkippedAndTheRestGoOn) {
    const Text output = Item(u8"资料\\压缩包");
    ASSERT_NO_FATAL_FAILURE(Prepare(u8"输出文件夹=" + std::u8string(reinterpret_cast<const char8_t*>(
                                                         Utf8Of(WideOfGbk(output)).c_str()))));
    ASSERT_NO_FATAL_FAILURE(Write({{u8"资料\\1 报告.txt", "one"},
                                   {u8"资料\\2 表格.csv", "two"},
                                   {u8"资料\\10 附件\\图.png", "three"}}));
    ASSERT_TRUE(MakeFolder(output));

    ASSERT_EQ(packer_->Run({Item(u8"资料")}, current_), 2) << LastOutcome(packer_->Log());

    EXPECT_EQ(ListFolder(Item(u8"资料")),
              Listing({Gbk(u8"1 报告.txt"), Gbk(u8"10 附件"), Gbk(u8"2 表格.csv"), Gbk(u8"压缩包")}));
    EXPECT_EQ(ListFolder(output), Listing({Gbk(u8"1 报告（密码：38wf）.rar"), Gbk(u8"10 附件（密码：38wf）.rar"),
                                           Gbk(u8"2 表格（密码：38wf）.rar")}));
    ExpectArchiveHolds(output + Gbk(u8"\\1 报告（密码：38wf）.rar"), {Utf8(u8"1 报告.txt")}, {{u8"1 报告.txt", "one"}});
    ExpectArchiveHolds(output + Gbk(u8"\\2 表格（密码：38wf）.rar"), {Utf8(u8"2 表格.csv")}, {{u8"2 表格.csv", "two"}});
    ExpectArchiveHolds(output + Gbk(u8"\\10 附件（密码：38wf）.rar"), {Utf8(u8"10 附件"), Utf8(u8"10 附件/图.png")},
                       {{u8"10 附件\\图.png", "three"}});
    EXPECT_EQ(ReadLog(packer_->Log()).lines,
              (std::vector<std::string>{
                  Shown(Item(u8"资料\\1 报告.txt")) + Utf8(u8"\t压缩包：1 报告（密码：38wf）.rar\t完成\t退出码：0"),
                  Shown(Item(u8"资料\\2 表格.csv")) + Utf8(u8"\t压缩包：2 表格（密码：38wf）.rar\t完成\t退出码：0"),
                  Shown(Item(u8"资料\\10 附件")) + Utf8(u8"\t压缩包：10 附件（密码：38wf）.rar\t完成\t退出码：0"),
                  Shown(output) + Utf8(u8"\t压缩包：无\t未压缩：输出文件夹在要压缩的文件夹里面\t退出码：无")}));
}

// A folder with nothing in it gets no archive, with the reason, as an item that cannot be
// packed; a file dropped beside it is packed as without the key.
TEST_F(PackedChildren, AnEmptyFolderGetsNoArchiveAndAFileIsPackedAsItIs) {
    ASSERT_NO_FATAL_FAILURE(Prepare(u8"多项分别压缩=真"));
    ASSERT_TRUE(MakeFolder(Item(u8"空文件夹")));
    ASSERT_NO_FATAL_FAILURE(Write({{u8"报告.txt", "report"}}));

    ASSERT_EQ(packer_->Run({Item(u8"空文件夹"), Item(u8"报告.txt")}, current_), 2) << LastOutcome(packer_->Log());

    EXPECT_EQ(ListFolder(Item(u8"空文件夹")), "");
    EXPECT_EQ(ListFolder(items_), Listing({Gbk(u8"报告.txt"), Gbk(u8"报告（密码：38wf）.rar"), Gbk(u8"空文件夹")}));
    ExpectArchiveHolds(Item(u8"报告（密码：38wf）.rar"), {Utf8(u8"报告.txt")}, {{u8"报告.txt", "report"}});
    EXPECT_EQ(ReadLog(packer_->Log()).lines,
              (std::vector<std::string>{
                  Shown(Item(u8"空文件夹")) +
                      Utf8(u8"\t压缩包：无\t未压缩：文件夹里没有文件或文件夹（子项分别压缩=真 时逐个压缩它里面的每一项）\t退出码：无"),
                  Shown(Item(u8"报告.txt")) + Utf8(u8"\t压缩包：报告（密码：38wf）.rar\t完成\t退出码：0")}));
}

}  // namespace

namespace {

// The same folder dropped again: the archives the first drop made beside the children are
// earlier runs' archives, not children, so the second drop gives (2) archives of the children
// themselves, each holding its child alone, and no archive of an archive; an archive the
// user keeps there that no child names is a child as before.
TEST_F(PackedChildren, ASecondDropPacksNoArchiveOfAnArchive) {
    ASSERT_NO_FATAL_FAILURE(Prepare());
    const std::string kept = ReadWholeFile(packer_->Program()).value_or("").substr(0, 4096);
    ASSERT_NO_FATAL_FAILURE(
        Write({{u8"相册\\说明.txt", "readme"}, {u8"相册\\2024\\海边.jpg", "photo"}, {u8"相册\\旧照片.rar", kept}}));

    ASSERT_EQ(packer_->Run({Item(u8"相册")}, current_), 0) << LastOutcome(packer_->Log());
    ASSERT_EQ(packer_->Run({Item(u8"相册")}, current_), 0) << LastOutcome(packer_->Log());

    EXPECT_EQ(ListFolderWide(WideOfGbk(Item(u8"相册"))),
              Sorted({L"2024", Wide(u8"2024（密码：38wf）.rar"), Wide(u8"2024（密码：38wf）(2).rar"), Wide(u8"说明.txt"),
                      Wide(u8"说明（密码：38wf）.rar"), Wide(u8"说明（密码：38wf）(2).rar"), Wide(u8"旧照片.rar"),
                      Wide(u8"旧照片（密码：38wf）.rar"), Wide(u8"旧照片（密码：38wf）(2).rar")}));
    ExpectArchiveHolds(Item(u8"相册\\说明（密码：38wf）(2).rar"), {Utf8(u8"说明.txt")}, {{u8"说明.txt", "readme"}});
    ExpectArchiveHolds(Item(u8"相册\\2024（密码：38wf）(2).rar"), {"2024", Utf8(u8"2024/海边.jpg")},
                       {{u8"2024\\海边.jpg", "photo"}});
    ExpectArchiveHolds(Item(u8"相册\\旧照片（密码：38wf）(2).rar"), {Utf8(u8"旧照片.rar")}, {{u8"旧照片.rar", kept}});
}

}  // namespace
