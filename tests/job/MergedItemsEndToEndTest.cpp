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

const std::wstring kPassword = L"38wf";
constexpr long kPacked = 0;

class MergedItems : public PackerFixture {
protected:
    void Prepare(const std::wstring& moreSettings = L"") {
        ASSERT_NO_FATAL_FAILURE(MakePacker());
        ASSERT_TRUE(WriteSettings(L"38wf", L"真", L"多项合并压缩=真\r\n日志=真\r\n" + moreSettings));
        ASSERT_TRUE(MakeFolder(current_));
    }
    std::vector<WideText> Items(const std::vector<const wchar_t*>& names) const {
        std::vector<WideText> items;
        for (const wchar_t* name : names) items.push_back(Item(name));
        return items;
    }
};

// Two files and a folder of a Chinese-named folder: one archive beside them, named after the
// folder, each item at its top level, the folder's own files below it; one line in the log.
TEST_F(MergedItems, ThreeItemsGoIntoOneArchiveNamedAfterTheirFolder) {
    ASSERT_NO_FATAL_FAILURE(Prepare());
    const Bytes photo = Incompressible(200 * 1024);
    ASSERT_NO_FATAL_FAILURE(WriteItemFiles({{L"工作资料\\甲.txt", SlowToPack(64 * 1024)},
                                            {L"工作资料\\乙.docx", photo},
                                            {L"工作资料\\丙\\丁.txt", BytesOf("ding")},
                                            {L"工作资料\\未选.txt", BytesOf("not selected")}}));

    ASSERT_EQ(packer_->Run(Items({L"工作资料\\甲.txt", L"工作资料\\乙.docx", L"工作资料\\丙"}), current_), kPacked)
        << LastOutcome(packer_->Log());

    EXPECT_EQ(ListFolder(Item(L"工作资料")),
              Listing({L"工作资料（密码：38wf）.rar", L"丙", L"甲.txt", L"乙.docx",
                       L"未选.txt"}));
    ExpectArchiveHolds(Item(L"工作资料\\工作资料（密码：38wf）.rar"), kPassword,
                       {L"甲.txt", L"乙.docx", L"丙", L"丙/丁.txt"},
                       {{L"甲.txt", SlowToPack(64 * 1024)}, {L"乙.docx", photo}, {L"丙\\丁.txt", BytesOf("ding")}});
    EXPECT_EQ(ReadLog(packer_->Log()).lines,
              (std::vector<std::wstring>{Item(L"工作资料\\").units +
                                        L"\t压缩包：工作资料（密码：38wf）.rar\t完成\t退出码：0"}));
}

// 150 items whose paths together are far longer than the interpreter's line: they reach the
// archiver in a list file, and all of them are in the archive; what 排除 leaves out of one of
// them stays out (a second list on the same line); no list is left behind.
TEST_F(MergedItems, ItemsTheLineHasNoRoomForGoInAListFile) {
    ASSERT_NO_FATAL_FAILURE(Prepare(L"排除=*.tmp\r\n"));
    std::wstring longName;
    for (int i = 0; i < 60; ++i) longName += L"长";
    std::map<std::wstring, Bytes> files;
    std::vector<WideText> items;
    std::vector<std::wstring> names;
    std::vector<std::wstring> entries{L"很多（密码：38wf）.rar", L"文件夹"};
    for (int i = 0; i < 150; ++i) {
        const std::string number = std::to_string(i);
        const std::wstring name = longName + std::to_wstring(i) + L".txt";
        files[L"很多\\" + name] = BytesOf("file " + number);
        items.push_back(Item((L"很多\\" + name).c_str()));
        names.push_back(name);
        entries.push_back(name);
    }
    files[L"很多\\文件夹\\留下.txt"] = BytesOf("kept");
    files[L"很多\\文件夹\\草稿.tmp"] = BytesOf("left out");
    ASSERT_NO_FATAL_FAILURE(WriteItemFiles(files));
    items.push_back(Item(L"很多\\文件夹"));
    names.push_back(L"文件夹");
    names.push_back(L"文件夹/留下.txt");
    std::size_t lineLength = 0;
    for (const WideText& item : items) lineLength += item.units.size() + 3;
    ASSERT_GT(lineLength, 8191u) << "the items must not fit on one line";

    ASSERT_EQ(packer_->Run(items, current_), kPacked) << LastOutcome(packer_->Log());

    const Opened opened = Open(Item(L"很多\\很多（密码：38wf）.rar"), kPassword);
    EXPECT_EQ(opened.names, Sorted(names)) << opened.output;
    EXPECT_EQ(opened.testExitCode, 0) << opened.output;
    // No list, no run's file left beside the items.
    EXPECT_EQ(ListFolder(Item(L"很多")), Listing(entries));
}

// Items of two folders (a drop from search results): the archive goes beside the first, named
// after its folder, and holds both at its top level.
TEST_F(MergedItems, ItemsOfTwoFoldersGoBesideTheFirst) {
    ASSERT_NO_FATAL_FAILURE(Prepare());
    ASSERT_NO_FATAL_FAILURE(WriteItemFiles({{L"报告\\一月.txt", BytesOf("jan")}, {L"照片\\二月.txt", BytesOf("feb")}}));

    ASSERT_EQ(packer_->Run(Items({L"报告\\一月.txt", L"照片\\二月.txt"}), current_), kPacked)
        << LastOutcome(packer_->Log());

    EXPECT_EQ(ListFolder(Item(L"照片")), Listing({L"二月.txt"}));
    ExpectArchiveHolds(Item(L"报告\\报告（密码：38wf）.rar"), kPassword, {L"一月.txt", L"二月.txt"},
                       {{L"一月.txt", BytesOf("jan")}, {L"二月.txt", BytesOf("feb")}});
}

struct RefusedCase {
    const char* name;
    std::wstring moreSettings;
    std::vector<const wchar_t*> items;  // below the items folder; "<drive>" for the drive's root
    const wchar_t* reason;              // what the log's outcome says
    long exitCode;                      // 2: an item without its archive; 3: the arguments name nothing to pack
};
void PrintTo(const RefusedCase& c, std::ostream* out) { *out << c.name; }

class MergedItemsRefused : public MergedItems, public ::testing::WithParamInterface<RefusedCase> {};

// Runs that make no archive at all, and say why: nothing is written beside the items.
TEST_P(MergedItemsRefused, MakeNoArchiveAndSayWhy) {
    const RefusedCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(Prepare(c.moreSettings));
    ASSERT_NO_FATAL_FAILURE(WriteItemFiles({{L"甲\\同名.txt", BytesOf("a")}, {L"乙\\同名.txt", BytesOf("b")}, {L"甲\\别的.txt", BytesOf("c")},
                                            {L"输出\\已有.txt", BytesOf("d")}}));
    std::vector<WideText> items;
    for (const wchar_t* item : c.items)
        items.push_back(std::wstring(item) == L"<drive>" ? WideText(items_.units.substr(0, 2) + L"\\")
                                                           : Item(item));
    const std::wstring before = ListFolder(Item(L"甲")) + ListFolder(Item(L"输出"));

    EXPECT_EQ(packer_->Run(items, current_), c.exitCode);

    EXPECT_EQ(ListFolder(Item(L"甲")) + ListFolder(Item(L"输出")), before);
    const std::wstring outcome = LastOutcome(packer_->Log());
    EXPECT_NE(outcome.find(c.reason), std::wstring::npos) << outcome;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MergedItemsRefused,
    ::testing::Values(
        RefusedCase{"SameNameFromTwoFolders", L"", {L"甲\\同名.txt", L"乙\\同名.txt"}, L"有两个同名", 2},
        RefusedCase{"ADrive", L"", {L"甲\\别的.txt", L"<drive>"}, L"驱动器", 3},
        RefusedCase{"TheArchivesFolderIsAnItem", L"", {L"甲\\别的.txt", L"甲"}, L"压缩包所在的文件夹", 2},
        RefusedCase{"TheOutputFolderIsAnItem", L"输出文件夹=..\\items\\输出\r\n", {L"甲\\别的.txt", L"输出"},
                    L"输出文件夹", 2}),
    [](const auto& info) { return std::string(info.param.name); });

// One item alone is packed as always, named after itself; with 子项分别压缩=真 too.
TEST_F(MergedItems, OneItemAlonePacksAsAlways) {
    ASSERT_NO_FATAL_FAILURE(Prepare(L"子项分别压缩=真\r\n"));
    ASSERT_NO_FATAL_FAILURE(WriteItemFiles({{L"单个\\文件夹\\a.txt", BytesOf("a")}, {L"单个\\文件夹\\b.txt", BytesOf("b")}}));

    ASSERT_EQ(packer_->Run(Items({L"单个\\文件夹"}), current_), kPacked) << LastOutcome(packer_->Log());

    EXPECT_EQ(ListFolder(Item(L"单个\\文件夹")),
              Listing({L"a.txt", L"a（密码：38wf）.rar", L"b.txt", L"b（密码：38wf）.rar"}));
    ExpectArchiveHolds(Item(L"单个\\文件夹\\a（密码：38wf）.rar"), kPassword, {L"a.txt"}, {{L"a.txt", BytesOf("a")}});
    ExpectArchiveHolds(Item(L"单个\\文件夹\\b（密码：38wf）.rar"), kPassword, {L"b.txt"}, {{L"b.txt", BytesOf("b")}});
}

// Merging wins over 多项分别压缩 and 子项分别压缩: one archive, its folders whole, and the
// log says which rule the run followed; 名字格式's {名称} is the folder's name.
TEST_F(MergedItems, MergingWinsOverPackingEachAndTheLogSaysSo) {
    ASSERT_NO_FATAL_FAILURE(Prepare(L"多项分别压缩=真\r\n子项分别压缩=真\r\n名字格式=合并-{名称}\r\n"));
    ASSERT_NO_FATAL_FAILURE(WriteItemFiles({{L"规则\\一\\a.txt", BytesOf("a")}, {L"规则\\二\\b.txt", BytesOf("b")}}));

    ASSERT_EQ(packer_->Run(Items({L"规则\\一", L"规则\\二"}), current_), kPacked) << LastOutcome(packer_->Log());

    EXPECT_EQ(ListFolder(Item(L"规则")), Listing({L"合并-规则.rar", L"一", L"二"}));
    ExpectArchiveHolds(Item(L"规则\\合并-规则.rar"), kPassword, {L"一", L"一/a.txt", L"二", L"二/b.txt"},
                       {{L"一\\a.txt", BytesOf("a")}, {L"二\\b.txt", BytesOf("b")}});
    const std::vector<std::wstring> lines = ReadLog(packer_->Log()).lines;
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find(L"多项分别压缩和子项分别压缩不用于合并的项目"), std::string::npos) << lines[0];
    EXPECT_NE(lines[1].find(L"\t压缩包：合并-规则.rar\t完成"), std::string::npos) << lines[1];
}

}  // namespace
