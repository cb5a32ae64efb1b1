// packer.exe with 多项合并压缩=真, end to end under Wine: the items of one run become one real
// archive (the bridge to the Linux archiver) in their folder, named after it, read back with
// unrar; and the runs that make none, with their reason in the log.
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
constexpr long kPacked = 0;

class MergedItems : public PackerFixture {
protected:
    void Prepare(const std::u8string& moreSettings = u8"") {
        ASSERT_NO_FATAL_FAILURE(MakePacker());
        ASSERT_TRUE(WriteSettings(u8"38wf", u8"真", u8"多项合并压缩=真\r\n日志=真\r\n" + moreSettings));
        ASSERT_TRUE(MakeFolder(current_));
    }
    void Write(const std::map<std::u8string, std::string>& files) {
        for (const auto& [path, bytes] : files) ASSERT_NO_FATAL_FAILURE(WriteItemFile(path.c_str(), bytes));
    }
    std::vector<Text> Items(const std::vector<const char8_t*>& names) const {
        std::vector<Text> items;
        for (const char8_t* name : names) items.push_back(Item(name));
        return items;
    }
    void ExpectArchiveHolds(const Text& archive, const std::vector<std::string>& names,
                            const std::map<std::u8string, std::string>& files) {
        ::ExpectArchiveHolds(archive, kPassword, temp_ / Text("out"), names, files);
    }
    std::string Shown(const Text& path) const { return Utf8Of(WideOfGbk(path)); }
};

// Two files and a folder of a Chinese-named folder: one archive beside them, named after the
// folder, each item at its top level, the folder's own files below it; one line in the log.
TEST_F(MergedItems, ThreeItemsGoIntoOneArchiveNamedAfterTheirFolder) {
    ASSERT_NO_FATAL_FAILURE(Prepare());
    const std::string photo = Incompressible(200 * 1024);
    ASSERT_NO_FATAL_FAILURE(Write({{u8"工作资料\\甲.txt", SlowToPack(64 * 1024)},
                                   {u8"工作资料\\乙.docx", photo},
                                   {u8"工作资料\\丙\\丁.txt", "ding"},
                                   {u8"工作资料\\未选.txt", "not selected"}}));

    ASSERT_EQ(packer_->Run(Items({u8"工作资料\\甲.txt", u8"工作资料\\乙.docx", u8"工作资料\\丙"}), current_), kPacked)
        << LastOutcome(packer_->Log());

    EXPECT_EQ(ListFolder(Item(u8"工作资料")),
              Listing({Gbk(u8"工作资料（密码：38wf）.rar"), Gbk(u8"丙"), Gbk(u8"甲.txt"), Gbk(u8"乙.docx"),
                       Gbk(u8"未选.txt")}));
    ExpectArchiveHolds(Item(u8"工作资料\\工作资料（密码：38wf）.rar"),
                       {Utf8(u8"甲.txt"), Utf8(u8"乙.docx"), Utf8(u8"丙"), Utf8(u8"丙/丁.txt")},
                       {{u8"甲.txt", SlowToPack(64 * 1024)}, {u8"乙.docx", photo}, {u8"丙\\丁.txt", "ding"}});
    EXPECT_EQ(ReadLog(packer_->Log()).lines,
              (std::vector<std::string>{Shown(Item(u8"工作资料\\")) +
                                        Utf8(u8"\t压缩包：工作资料（密码：38wf）.rar\t完成\t退出码：0")}));
}

// 150 items whose paths together are far longer than the interpreter's line: they reach the
// archiver in a list file, and all of them are in the archive; what 排除 leaves out of one of
// them stays out (a second list on the same line); no list is left behind.
TEST_F(MergedItems, ItemsTheLineHasNoRoomForGoInAListFile) {
    ASSERT_NO_FATAL_FAILURE(Prepare(u8"排除=*.tmp\r\n"));
    std::u8string longName;
    for (int i = 0; i < 60; ++i) longName += u8"长";
    std::map<std::u8string, std::string> files;
    std::vector<Text> items;
    std::vector<std::string> names;
    std::vector<Text> entries{Gbk(u8"很多（密码：38wf）.rar"), Gbk(u8"文件夹")};
    for (int i = 0; i < 150; ++i) {
        const std::string number = std::to_string(i);
        const std::u8string name = longName + std::u8string(number.begin(), number.end()) + u8".txt";
        files[u8"很多\\" + name] = "file " + number;
        items.push_back(Item((u8"很多\\" + name).c_str()));
        names.push_back(Utf8(name.c_str()));
        entries.push_back(Gbk(name.c_str()));
    }
    files[u8"很多\\文件夹\\留下.txt"] = "kept";
    files[u8"很多\\文件夹\\草稿.tmp"] = "left out";
    ASSERT_NO_FATAL_FAILURE(Write(files));
    items.push_back(Item(u8"很多\\文件夹"));
    names.push_back(Utf8(u8"文件夹"));
    names.push_back(Utf8(u8"文件夹/留下.txt"));
    std::size_t lineLength = 0;
    for (const Text& item : items) lineLength += WideOfGbk(item).size() + 3;
    ASSERT_GT(lineLength, 8191u) << "the items must not fit on one line";

    ASSERT_EQ(packer_->Run(items, current_), kPacked) << LastOutcome(packer_->Log());

    const Opened opened = Open(Item(u8"很多\\很多（密码：38wf）.rar"), kPassword);
    EXPECT_EQ(opened.names, Sorted(names)) << opened.output;
    EXPECT_EQ(opened.testExitCode, 0) << opened.output;
    // No list, no run's file left beside the items.
    EXPECT_EQ(ListFolder(Item(u8"很多")), Listing(entries));
}

// Items of two folders (a drop from search results): the archive goes beside the first, named
// after its folder, and holds both at its top level.
TEST_F(MergedItems, ItemsOfTwoFoldersGoBesideTheFirst) {
    ASSERT_NO_FATAL_FAILURE(Prepare());
    ASSERT_NO_FATAL_FAILURE(Write({{u8"报告\\一月.txt", "jan"}, {u8"照片\\二月.txt", "feb"}}));

    ASSERT_EQ(packer_->Run(Items({u8"报告\\一月.txt", u8"照片\\二月.txt"}), current_), kPacked)
        << LastOutcome(packer_->Log());

    EXPECT_EQ(ListFolder(Item(u8"照片")), Listing({Gbk(u8"二月.txt")}));
    ExpectArchiveHolds(Item(u8"报告\\报告（密码：38wf）.rar"), {Utf8(u8"一月.txt"), Utf8(u8"二月.txt")},
                       {{u8"一月.txt", "jan"}, {u8"二月.txt", "feb"}});
}

struct RefusedCase {
    const char* name;
    std::u8string moreSettings;
    std::vector<const char8_t*> items;  // below the items folder; "<drive>" for the drive's root
    const char8_t* reason;              // what the log's outcome says
    long exitCode;                      // 2: an item without its archive; 3: the arguments name nothing to pack
};
void PrintTo(const RefusedCase& c, std::ostream* out) { *out << c.name; }

class MergedItemsRefused : public MergedItems, public ::testing::WithParamInterface<RefusedCase> {};

// Runs that make no archive at all, and say why: nothing is written beside the items.
TEST_P(MergedItemsRefused, MakeNoArchiveAndSayWhy) {
    const RefusedCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(Prepare(c.moreSettings));
    ASSERT_NO_FATAL_FAILURE(Write({{u8"甲\\同名.txt", "a"}, {u8"乙\\同名.txt", "b"}, {u8"甲\\别的.txt", "c"},
                                   {u8"输出\\已有.txt", "d"}}));
    std::vector<Text> items;
    for (const char8_t* item : c.items)
        items.push_back(std::u8string(item) == u8"<drive>" ? Text(std::string(items_.Bytes().substr(0, 2)) + "\\")
                                                           : Item(item));
    const std::string before = ListFolder(Item(u8"甲")) + ListFolder(Item(u8"输出"));

    EXPECT_EQ(packer_->Run(items, current_), c.exitCode);

    EXPECT_EQ(ListFolder(Item(u8"甲")) + ListFolder(Item(u8"输出")), before);
    const std::string outcome = LastOutcome(packer_->Log());
    EXPECT_NE(outcome.find(Utf8(c.reason)), std::string::npos) << outcome;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MergedItemsRefused,
    ::testing::Values(
        RefusedCase{"SameNameFromTwoFolders", u8"", {u8"甲\\同名.txt", u8"乙\\同名.txt"}, u8"有两个同名", 2},
        RefusedCase{"ADrive", u8"", {u8"甲\\别的.txt", u8"<drive>"}, u8"驱动器", 3},
        RefusedCase{"TheArchivesFolderIsAnItem", u8"", {u8"甲\\别的.txt", u8"甲"}, u8"压缩包所在的文件夹", 2},
        RefusedCase{"TheOutputFolderIsAnItem", u8"输出文件夹=..\\items\\输出\r\n", {u8"甲\\别的.txt", u8"输出"},
                    u8"输出文件夹", 2}),
    [](const auto& info) { return std::string(info.param.name); });

// One item alone is packed as always, named after itself; with 子项分别压缩=真 too.
TEST_F(MergedItems, OneItemAlonePacksAsAlways) {
    ASSERT_NO_FATAL_FAILURE(Prepare(u8"子项分别压缩=真\r\n"));
    ASSERT_NO_FATAL_FAILURE(Write({{u8"单个\\文件夹\\a.txt", "a"}, {u8"单个\\文件夹\\b.txt", "b"}}));

    ASSERT_EQ(packer_->Run(Items({u8"单个\\文件夹"}), current_), kPacked) << LastOutcome(packer_->Log());

    EXPECT_EQ(ListFolder(Item(u8"单个\\文件夹")),
              Listing({Gbk(u8"a.txt"), Gbk(u8"a（密码：38wf）.rar"), Gbk(u8"b.txt"), Gbk(u8"b（密码：38wf）.rar")}));
}

// Merging wins over 多项分别压缩 and 子项分别压缩: one archive, its folders whole, and the
// log says which rule the run followed; 名字格式's {名称} is the folder's name.
TEST_F(MergedItems, MergingWinsOverPackingEachAndTheLogSaysSo) {
    ASSERT_NO_FATAL_FAILURE(Prepare(u8"多项分别压缩=真\r\n子项分别压缩=真\r\n名字格式=合并-{名称}\r\n"));
    ASSERT_NO_FATAL_FAILURE(Write({{u8"规则\\一\\a.txt", "a"}, {u8"规则\\二\\b.txt", "b"}}));

    ASSERT_EQ(packer_->Run(Items({u8"规则\\一", u8"规则\\二"}), current_), kPacked) << LastOutcome(packer_->Log());

    EXPECT_EQ(ListFolder(Item(u8"规则")), Listing({Gbk(u8"合并-规则.rar"), Gbk(u8"一"), Gbk(u8"二")}));
    ExpectArchiveHolds(Item(u8"规则\\合并-规则.rar"), {Utf8(u8"一"), Utf8(u8"一/a.txt"), Utf8(u8"二"), Utf8(u8"二/b.txt")},
                       {{u8"一\\a.txt", "a"}, {u8"二\\b.txt", "b"}});
    const std::vector<std::string> lines = ReadLog(packer_->Log()).lines;
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find(Utf8(u8"多项分别压缩和子项分别压缩不用于合并的项目")), std::string::npos) << lines[0];
    EXPECT_NE(lines[1].find(Utf8(u8"\t压缩包：合并-规则.rar\t完成")), std::string::npos) << lines[1];
}

}  // namespace
