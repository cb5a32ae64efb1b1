// The one item a run of several arguments merges into (多项合并压缩=真): the folder the
// archive goes to and is named after, its members, and the runs refused before any packing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "job/item/ChildItems.h"
#include "job/item/MergedItems.h"
#include "support/Gbk.h"

namespace {

struct MergeCase {
    const char* name;
    std::vector<const char8_t*> arguments;
    const char8_t* folder;   // DroppedItem::path, and what the log calls the run
    const char8_t* shown;    // what the tooltip and the notice call it, and {名称}
    std::vector<const char8_t*> members;  // empty for a refused run
    const char* refused;     // the reason, or "" for none
    const char8_t* about;    // the refusal's file
};
void PrintTo(const MergeCase& c, std::ostream* out) { *out << c.name; }

const char* ReasonName(const std::optional<NoArchiveBecause>& why) {
    if (!why) return "";
    switch (*why) {
        case NoArchiveBecause::MergedSameName: return "MergedSameName";
        case NoArchiveBecause::MergedRoot: return "MergedRoot";
        default: return "other";
    }
}

class MergedItemTable : public ::testing::TestWithParam<MergeCase> {};

TEST_P(MergedItemTable, MergesOrRefuses) {
    const MergeCase& c = GetParam();
    std::vector<WideText> arguments;
    for (const char8_t* argument : c.arguments) arguments.push_back(WideText{Wide(argument)});

    const RunItem merged = MergedItem(ReadRunItems(arguments));

    const std::optional<NoArchiveBecause> refused =
        merged.outcome ? std::optional<NoArchiveBecause>(merged.outcome->why) : std::nullopt;
    EXPECT_EQ(ReasonName(refused), std::string(c.refused));
    EXPECT_EQ(Utf8Of(merged.outcome ? merged.outcome->about.units : std::wstring()), Utf8(c.about));
    EXPECT_EQ(Utf8Of(merged.logName.units), Utf8(c.folder));
    EXPECT_EQ(Utf8Of(merged.shownName.units), Utf8(c.shown));
    EXPECT_EQ(Utf8Of(MergedName(merged.logName).units), Utf8(c.shown));
    if (merged.outcome) return;
    ASSERT_TRUE(merged.item);
    EXPECT_EQ(Utf8Of(merged.item->path.units), Utf8(c.folder));
    std::vector<std::string> members;
    for (const WideText& member : merged.item->members) members.push_back(Utf8Of(member.units));
    std::vector<std::string> expected;
    for (const char8_t* member : c.members) expected.push_back(Utf8(member));
    EXPECT_EQ(members, expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MergedItemTable,
    ::testing::Values(
        MergeCase{"OneFolder", {u8"D:\\Work\\甲.txt", u8"D:\\Work\\乙.docx", u8"D:\\Work\\丙\\"}, u8"D:\\Work\\",
                  u8"Work", {u8"D:\\Work\\甲.txt", u8"D:\\Work\\乙.docx", u8"D:\\Work\\丙"}, "", u8""},
        // The same item twice (in another case, or with "/") is one member.
        MergeCase{"SamePathTwice", {u8"D:\\Work\\a.txt", u8"d:/work/A.TXT", u8"D:\\Work\\b"}, u8"D:\\Work\\", u8"Work",
                  {u8"D:\\Work\\a.txt", u8"D:\\Work\\b"}, "", u8""},
        // From search results: beside the first, in the run's order.
        MergeCase{"TwoFolders", {u8"E:\\照片\\y.jpg", u8"D:\\报告\\x.txt"}, u8"E:\\照片\\", u8"照片",
                  {u8"E:\\照片\\y.jpg", u8"D:\\报告\\x.txt"}, "", u8""},
        MergeCase{"SameNameOfTwoFolders", {u8"D:\\A\\Note.txt", u8"D:\\A\\b.txt", u8"D:\\B\\note.TXT"}, u8"D:\\A\\", u8"A",
                  {}, "MergedSameName", u8"D:\\B\\note.TXT"},
        MergeCase{"SameFolderNameOfTwoFolders", {u8"D:\\A\\资料", u8"E:\\资料"}, u8"D:\\A\\", u8"A", {}, "MergedSameName",
                  u8"E:\\资料"},
        MergeCase{"ADrive", {u8"D:\\Work\\a.txt", u8"E:\\"}, u8"D:\\Work\\", u8"Work", {}, "MergedRoot", u8"E:\\"},
        MergeCase{"AShareRoot", {u8"D:\\Work\\a.txt", u8"\\\\server\\share"}, u8"D:\\Work\\", u8"Work", {}, "MergedRoot",
                  u8"\\\\server\\share"},
        // Items of a drive's root are named after its letter.
        MergeCase{"ItemsOfADrivesRoot", {u8"D:\\a.txt", u8"D:\\b"}, u8"D:\\", u8"D", {u8"D:\\a.txt", u8"D:\\b"}, "",
                  u8""},
        MergeCase{"ItemsOfAShare", {u8"\\\\server\\share\\a.txt", u8"\\\\server\\share\\b"}, u8"\\\\server\\share\\",
                  u8"share", {u8"\\\\server\\share\\a.txt", u8"\\\\server\\share\\b"}, "", u8""}),
    [](const auto& info) { return std::string(info.param.name); });

// Merging needs the key and two items at least; one item alone is packed as always.
TEST(MergesItems, TakesTheKeyAndTwoItems) {
    Settings settings;
    EXPECT_FALSE(MergesItems(2, settings));
    settings.mergeItems = true;
    EXPECT_FALSE(MergesItems(0, settings));
    EXPECT_FALSE(MergesItems(1, settings));
    EXPECT_TRUE(MergesItems(2, settings));
    EXPECT_TRUE(MergesItems(150, settings));
    EXPECT_TRUE(PacksEachItem(3, settings)) << "a merged run packs without 多项分别压缩";
}

// A merged run is one item whatever 多项分别压缩 and 子项分别压缩 say: no folder's children
// are listed (the folders named here do not exist, and would be refused if they were looked at).
TEST(MergesItems, WinsOverPackingEachAndChildren) {
    Settings settings;
    settings.mergeItems = true;
    settings.separateItems = true;
    settings.separateChildren = true;
    const std::vector<RunItem> items = ItemsOfRun(
        ReadRunItems({WideText{L"Q:\\no\\such\\a"}, WideText{L"Q:\\no\\such\\b"}}), settings);
    ASSERT_EQ(items.size(), 1u);
    EXPECT_FALSE(items[0].outcome);
    ASSERT_TRUE(items[0].item);
    EXPECT_EQ(items[0].item->members.size(), 2u);
}

}  // namespace
