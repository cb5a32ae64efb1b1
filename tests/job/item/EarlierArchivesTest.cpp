// Which files of a folder are archives that packing a sibling with these settings names: the
// default names with and without the password, a pattern's placeholders, made passwords,
// copies' numbers and volumes; and what is no such archive.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "job/item/EarlierArchives.h"
#include "support/Gbk.h"

namespace {

struct SiblingCase {
    const char* name;
    const char8_t* pattern;  // 名字格式
    const char8_t* password;
    unsigned randomLength;
    bool nameShowsPassword;
    const char8_t* file;
    bool archive;
};
void PrintTo(const SiblingCase& c, std::ostream* out) { *out << c.name; }

class EarlierArchives : public ::testing::TestWithParam<SiblingCase> {};

TEST_P(EarlierArchives, AreTheArchivesTheSettingsNameAfterASibling) {
    const SiblingCase& c = GetParam();
    Settings settings;
    settings.nameFormat = WideText{Wide(c.pattern)};
    settings.password = WideText{Wide(c.password)};
    settings.randomPasswordLength = c.randomLength;
    settings.nameShowsPassword = c.nameShowsPassword;
    // The folder holds 报告.txt, the folder 相册 and the file itself.
    const std::wstring file = Wide(c.file);
    const std::wstring own = file.substr(0, file.rfind(L'.'));
    std::map<std::wstring, std::size_t> names{{L"报告", 1}, {L"相册", 1}};
    ++names[own];

    EXPECT_EQ(IsArchiveOfSibling(file, names, {own}, settings), c.archive);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EarlierArchives,
    ::testing::Values(
        SiblingCase{"DefaultWithPassword", u8"", u8"38wf", 0, true, u8"报告（密码：38wf）.rar", true},
        SiblingCase{"DefaultWithoutPassword", u8"", u8"38wf", 0, false, u8"报告.rar", true},
        SiblingCase{"EmptyPasswordPlainName", u8"", u8"", 0, true, u8"相册.rar", true},
        SiblingCase{"OtherPassword", u8"", u8"38wf", 0, true, u8"报告（密码：abcd）.rar", false},
        SiblingCase{"CopyNumber", u8"", u8"38wf", 0, true, u8"报告（密码：38wf）(12).rar", true},
        SiblingCase{"VolumeOfACopy", u8"", u8"38wf", 0, true, u8"相册（密码：38wf）(2).part03.rar", true},
        SiblingCase{"RecoveryVolume", u8"", u8"38wf", 0, false, u8"相册.part1.rev", true},
        SiblingCase{"UpperCaseEnding", u8"", u8"38wf", 0, false, u8"相册.PART1.RAR", true},
        SiblingCase{"NotAnArchiveEnding", u8"", u8"38wf", 0, false, u8"报告.zip", false},
        SiblingCase{"NoSuchSibling", u8"", u8"38wf", 0, false, u8"旧报告.rar", false},
        SiblingCase{"OnlyItself", u8"", u8"38wf", 0, false, u8"合集.rar", false},
        SiblingCase{"MadePassword", u8"", u8"随机", 8, true, u8"报告（密码：7KmWx3pQ）.rar", true},
        SiblingCase{"MadePasswordOfAnotherLength", u8"", u8"随机", 8, true, u8"报告（密码：7KmWx3p）.rar", false},
        SiblingCase{"MadePasswordMistakableCharacter", u8"", u8"随机", 8, true, u8"报告（密码：7KmWx3p0）.rar", false},
        SiblingCase{"DateAndTime", u8"{名称}_{日期}_{时间}", u8"38wf", 0, false, u8"报告_2025-01-31_140322.rar", true},
        SiblingCase{"DateOfAnotherForm", u8"{名称}_{日期}", u8"38wf", 0, false, u8"报告_2025131.rar", false},
        SiblingCase{"RandomPart", u8"【分享】{名称}-{随机}", u8"38wf", 0, false, u8"【分享】相册-h4TqWz.rar", true},
        SiblingCase{"PatternText", u8"{名称}-备份", u8"38wf", 0, false, u8"报告-备分.rar", false},
        SiblingCase{"UnknownPlaceholderNamesNothing", u8"{名称}{作者}", u8"38wf", 0, false, u8"报告.rar", false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
