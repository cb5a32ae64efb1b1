// The one item a run of several arguments merges into (多项合并压缩=真): the folder the
// archive goes to and is named after, its members, and the runs refused before any packing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "job/item/ChildItems.h"
#include "job/item/MergedItems.h"

namespace {

struct MergeCase {
    const char* name;
    std::vector<const wchar_t*> arguments;
    const wchar_t* folder;   // DroppedItem::path, and what the log calls the run
    const wchar_t* shown;    // what the tooltip and the notice call it, and {名称}
    std::vector<const wchar_t*> members;  // empty for a refused run
    const char* refused;     // the reason, or "" for none
    const wchar_t* about;    // the refusal's file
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
    for (const wchar_t* argument : c.arguments) arguments.push_back(WideText{argument});

    const RunItem merged = MergedItem(ReadRunItems(arguments));

    const std::optional<NoArchiveBecause> refused =
        merged.outcome ? std::optional<NoArchiveBecause>(merged.outcome->why) : std::nullopt;
    EXPECT_EQ(ReasonName(refused), std::string(c.refused));
    EXPECT_EQ(merged.outcome ? merged.outcome->about.units : std::wstring(), std::wstring(c.about));
    EXPECT_EQ(merged.logName.units, std::wstring(c.folder));
    EXPECT_EQ(merged.shownName.units, std::wstring(c.shown));
    EXPECT_EQ(MergedName(merged.logName).units, std::wstring(c.shown));
    if (merged.outcome) return;
    ASSERT_TRUE(merged.item);
    EXPECT_EQ(merged.item->path.units, std::wstring(c.folder));
    std::vector<std::wstring> members;
    for (const WideText& member : merged.item->members) members.push_back(member.units);
    std::vector<std::wstring> expected;
    for (const wchar_t* member : c.members) expected.push_back(member);
    EXPECT_EQ(members, expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MergedItemTable,
    ::testing::Values(
        MergeCase{"OneFolder", {L"D:\\Work\\甲.txt", L"D:\\Work\\乙.docx", L"D:\\Work\\丙\\"}, L"D:\\Work\\",
                  L"Work", {L"D:\\Work\\甲.txt", L"D:\\Work\\乙.docx", L"D:\\Work\\丙"}, "", L""},
        // The same item twice (in another case, or with "/") is one member.
        MergeCase{"SamePathTwice", {L"D:\\Work\\a.txt", L"d:/work/A.TXT", L"D:\\Work\\b"}, L"D:\\Work\\", L"Work",
                  {L"D:\\Work\\a.txt", L"D:\\Work\\b"}, "", L""},
        // From search results: beside the first, in the run's order.
        MergeCase{"TwoFolders", {L"E:\\照片\\y.jpg", L"D:\\报告\\x.txt"}, L"E:\\照片\\", L"照片",
                  {L"E:\\照片\\y.jpg", L"D:\\报告\\x.txt"}, "", L""},
        MergeCase{"SameNameOfTwoFolders", {L"D:\\A\\Note.txt", L"D:\\A\\b.txt", L"D:\\B\\note.TXT"}, L"D:\\A\\", L"A",
                  {}, "MergedSameName", L"D:\\B\\note.TXT"},
        MergeCase{"SameFolderNameOfTwoFolders", {L"D:\\A\\资料", L"E:\\资料"}, L"D:\\A\\", L"A", {}, "MergedSameName",
                  L"E:\\资料"},
        MergeCase{"ADrive", {L"D:\\Work\\a.txt", L"E:\\"}, L"D:\\Work\\", L"Work", {}, "MergedRoot", L"E:\\"},
        MergeCase{"AShareRoot", {L"D:\\Work\\a.txt", L"\\\\server\\share"}, L"D:\\Work\\", L"Work", {}, "MergedRoot",
                  L"\\\\server\\share"},
        // Items of a drive's root are named after its letter.
        MergeCase{"ItemsOfADrivesRoot", {L"D:\\a.txt", L"D:\\b"}, L"D:\\", L"D", {L"D:\\a.txt", L"D:\\b"}, "",
                  L""},
        MergeCase{"ItemsOfAShare", {L"\\\\server\\share\\a.txt", L"\\\\server\\share\\b"}, L"\\\\server\\share\\",
                  L"share", {L"\\\\server\\share\\a.txt", L"\\\\server\\share\\b"}, "", L""}),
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
