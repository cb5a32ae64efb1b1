// The text a run puts on the clipboard to paste into a chat: each archive's name, and its
// password on the next line when it has one.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "job/report/ShareText.h"

namespace {

PackOutcome Archive(const wchar_t* path, const wchar_t* password, unsigned volumes = 0) {
    PackOutcome outcome;
    outcome.exitCode = 0;
    outcome.archive = WideText{path};
    outcome.volumes = volumes;
    outcome.password = WideText{password};
    return outcome;
}

PackOutcome None(NoArchiveBecause why, const wchar_t* password) {
    PackOutcome outcome = NoArchive(why);
    outcome.password = WideText{password};
    return outcome;
}

struct ShareCase {
    const char* name;
    std::vector<PackOutcome> outcomes;
    std::wstring expected;
};
void PrintTo(const ShareCase& c, std::ostream* out) { *out << c.name; }

class ShareTextTable : public ::testing::TestWithParam<ShareCase> {};

TEST_P(ShareTextTable, NamesEachArchiveWithItsPassword) {
    EXPECT_EQ(ShareText(GetParam().outcomes, Language::Simplified).units, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ShareTextTable,
    ::testing::Values(
        ShareCase{"One", {Archive(L"D:\\Work\\报告（密码：7KmWx3pQ）.rar", L"7KmWx3pQ")},
                  L"报告（密码：7KmWx3pQ）.rar\r\n解压密码：7KmWx3pQ"},
        // The name need not show the password for the text to hold it.
        ShareCase{"NameWithoutPassword", {Archive(L"D:\\Work\\报告.rar", L"38wf")}, L"报告.rar\r\n解压密码：38wf"},
        ShareCase{"WithoutPassword", {Archive(L"D:\\Work\\报告.rar", L"")}, L"报告.rar"},
        ShareCase{"Volumes", {Archive(L"E:\\网盘\\电影.part1.rar", L"Rt8sYb2n", 3)},
                  L"电影.part1.rar（共 3 卷）\r\n解压密码：Rt8sYb2n"},
        // Several: a blank line between archives, in the run's order; an item without an
        // archive is left out, as is a run that made none.
        ShareCase{"Several",
                  {Archive(L"D:\\a\\报告.rar", L"7KmWx3pQ"), None(NoArchiveBecause::ItemMissing, L"Hn4Tq9cE"),
                   Archive(L"D:\\a\\照片.rar", L""), Archive(L"D:\\a\\한국어 자료 🎉.rar", L"비밀")},
                  L"报告.rar\r\n解压密码：7KmWx3pQ\r\n\r\n照片.rar\r\n\r\n한국어 자료 🎉.rar\r\n解压密码：비밀"},
        ShareCase{"NoArchive", {None(NoArchiveBecause::Cancelled, L"7KmWx3pQ")}, L""}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
