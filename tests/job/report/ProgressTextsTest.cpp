// The texts of the notification-area icon: the tooltip while packing and the notice at the
// end, in the log's outcome words, cut to what the shell keeps.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "job/report/ProgressTexts.h"

namespace {

WideText W(const wchar_t* text) { return WideText{text}; }

TEST(ProgressTip, NamesTheItemItsPlaceThePercentageAndTheRunsWaiting) {
    struct Case {
        std::size_t index, count;
        std::optional<int> percent;
        const wchar_t* tip;
        std::size_t waiting = 0;
    };
    const Case cases[] = {
        {1, 1, std::nullopt, L"报告"},
        {1, 1, 0, L"报告 0%"},
        {1, 1, 100, L"报告 100%"},
        {2, 5, 42, L"2/5 报告 42%"},
        {3, 12, std::nullopt, L"3/12 报告"},
        {1, 1, 42, L"报告 42%（还有 3 项）", 3},
        {2, 5, std::nullopt, L"2/5 报告（还有 1 项）", 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ProgressTip(Language::Simplified, c.index, c.count, W(L"报告"), c.percent, c.waiting).units, std::wstring(c.tip));
}

// A long name gives way, never the place or the percentage, and never half a character.
TEST(ProgressTip, ALongNameIsCutToWhatTheShellKeeps) {
    std::wstring name(200, L'照');
    const std::wstring tip = ProgressTip(Language::Simplified, 2, 5, WideText{name}, 42).units;
    EXPECT_EQ(tip.size(), kTipUnits - 1);
    EXPECT_EQ(tip.substr(0, 4), L"2/5 ");
    EXPECT_EQ(tip.substr(tip.size() - 5), L"… 42%");
    const std::wstring withWaiting = ProgressTip(Language::Simplified, 2, 5, WideText{name}, 42, 99).units;
    EXPECT_EQ(withWaiting.size(), kTipUnits - 1);
    EXPECT_EQ(withWaiting.substr(withWaiting.size() - 14), L"… 42%（还有 99 项）");

    // An emoji is two units: a cut after its first would leave a broken character.
    for (std::size_t before = 110; before < 125; ++before) {
        std::wstring pairs(before, L'a');
        for (int i = 0; i < 20; ++i) pairs += L"\xD83C\xDF89";
        const std::wstring cut = ProgressTip(Language::Simplified, 1, 1, WideText{pairs}, 7).units;
        ASSERT_LE(cut.size(), kTipUnits - 1);
        const std::size_t ellipsis = cut.find(L'…');
        ASSERT_NE(ellipsis, std::wstring::npos);
        EXPECT_FALSE(ellipsis > 0 && cut[ellipsis - 1] == L'\xD83C') << "cut after " << before;
    }
}

PackOutcome Packed(const wchar_t* archive, std::uint32_t exitCode, unsigned volumes = 0) {
    PackOutcome outcome;
    outcome.exitCode = exitCode;
    outcome.archive = W(archive);
    outcome.volumes = volumes;
    return outcome;
}

PackOutcome NotPacked(std::optional<std::uint32_t> exitCode, NoArchiveBecause why = NoArchiveBecause::Unstated) {
    PackOutcome outcome;
    outcome.exitCode = exitCode;
    outcome.why = why;
    return outcome;
}

TEST(FinishedNotice, OneItemTellsItsArchiveOrWhyNone) {
    struct Case {
        const char* name;
        PackOutcome outcome;
        bool tested;
        const wchar_t* title;
        const wchar_t* text;
    };
    const Case cases[] = {
        {"Packed", Packed(L"D:\\工作\\报告.rar", 0), false, L"已完成", L"报告.rar"},
        {"FilesNotRead", Packed(L"D:\\工作\\报告.rar", 1), false, L"已完成，但有文件未能读取", L"报告.rar"},
        {"Volumes", Packed(L"D:\\工作\\报告.part1.rar", 0, 3), false, L"已完成", L"报告.part1.rar（共 3 卷）"},
        {"ArchiverFailed", NotPacked(2u), false, L"未压缩", L"报告：压缩程序遇到严重错误"},
        {"TestFailed", NotPacked(3u), true, L"未压缩", L"报告：压缩后测试未通过，压缩包已删除"},
        {"NotAnItem", NotPacked(std::nullopt, NoArchiveBecause::NotAnItem), false, L"未压缩",
         L"报告：空的名字，或整个驱动器、共享文件夹，不能压缩"},
    };
    for (const Case& c : cases) {
        const FinishedNotice notice = NoticeFor({{W(L"报告"), c.outcome, c.tested}}, Language::Simplified);
        EXPECT_EQ(notice.title.units, std::wstring(c.title)) << c.name;
        EXPECT_EQ(notice.text.units, std::wstring(c.text)) << c.name;
        EXPECT_EQ(notice.failed, !c.outcome.archive) << c.name;
        EXPECT_EQ(notice.select.has_value(), c.outcome.archive.has_value()) << c.name;
    }
}

TEST(FinishedNotice, SeveralItemsTellHowManyAndALineEach) {
    const FinishedNotice notice = NoticeFor({
        {W(L"报告"), Packed(L"D:\\工作\\报告.rar", 0), false},
        {W(L"E:\\"), NotPacked(std::nullopt, NoArchiveBecause::NotAnItem), false},
        {W(L"照片"), Packed(L"D:\\工作\\照片.rar", 0), false},
    }, Language::Simplified);
    EXPECT_EQ(notice.title.units, std::wstring(L"已完成 2 项，未压缩 1 项"));
    EXPECT_EQ(notice.text.units,
              std::wstring(L"报告.rar\nE:\\：空的名字，或整个驱动器、共享文件夹，不能压缩\n照片.rar"));
    EXPECT_TRUE(notice.failed);
    ASSERT_TRUE(notice.select.has_value());
    EXPECT_EQ(notice.select->units, std::wstring(L"D:\\工作\\照片.rar"));

    const FinishedItem packed{W(L"报告"), Packed(L"D:\\工作\\报告.rar", 0), false};
    EXPECT_EQ(NoticeFor({packed, packed}, Language::Simplified).title.units, std::wstring(L"已完成 2 项"));
    const FinishedItem failed{W(L"报告"), NotPacked(2u), false};
    EXPECT_EQ(NoticeFor({failed, failed}, Language::Simplified).title.units, std::wstring(L"未压缩 2 项"));
}

TEST(FinishedNotice, ManyItemsAreCutToWhatTheShellKeeps) {
    std::vector<FinishedItem> items(40, {W(L"报告"), Packed(L"D:\\工作\\第一季度销售报告.rar", 0), false});
    const FinishedNotice notice = NoticeFor(items, Language::Simplified);
    EXPECT_EQ(notice.text.units.size(), kNoticeTextUnits - 1);
    EXPECT_EQ(notice.text.units.back(), L'…');
    EXPECT_LT(notice.title.units.size(), kNoticeTitleUnits);
}

}  // namespace

namespace {

// A reason about a file: the notice shows the file by its last folder and name, the log whole.
TEST(FinishedNotice, AFileTheReasonNamesIsShortened) {
    PackOutcome held = NoArchive(NoArchiveBecause::FileHeld,
                                 WideText{L"D:\\共享的工作文件夹\\二〇二五年\\第一季度的报表和各部门交来的资料\\财务\\数据.xlsx"});
    held.exitCode = 6u;
    held.systemText = WideText{L"另一个程序正在使用此文件，进程无法访问。"};

    const FinishedNotice notice = NoticeFor({{WideText{L"资料"}, held, false}}, Language::Simplified);

    EXPECT_EQ(notice.text.units,
              std::wstring(L"资料：有文件被其他程序占用：…\\财务\\数据.xlsx（另一个程序正在使用此文件，进程无法访问。）"));
}

struct ShortCase {
    const char* name;
    const wchar_t* path;
    const wchar_t* shown;
};
void PrintTo(const ShortCase& c, std::ostream* out) { *out << c.name; }

class ShortenedPaths : public ::testing::TestWithParam<ShortCase> {};

TEST_P(ShortenedPaths, KeepTheLastFolderAndName) { EXPECT_EQ(ShortenedPath(GetParam().path), GetParam().shown); }

INSTANTIATE_TEST_SUITE_P(
    Cases, ShortenedPaths,
    ::testing::Values(ShortCase{"Short", L"D:\\a\\b.txt", L"D:\\a\\b.txt"},
                      ShortCase{"Long", L"D:\\0123456789\\0123456789\\0123456789\\0123456789\\报告\\数据.xlsx",
                                L"…\\报告\\数据.xlsx"},
                      ShortCase{"LongNameAlone",
                                L"D:\\0123456789012345678901234567890123456789012345678901234567890.txt",
                                L"D:\\0123456789012345678901234567890123456789012345678901234567890.txt"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
