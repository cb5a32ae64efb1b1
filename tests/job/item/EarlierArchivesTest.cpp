// Which files of a folder are archives that packing a sibling with these settings names: the
// default names with and without the password, a pattern's placeholders, made passwords,
// copies' numbers and volumes; and what is no such archive.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "job/item/EarlierArchives.h"

namespace {

// Checks IsArchiveOfSibling one file name at a time: each row gives the pattern and password
// settings, and the test builds the folder's stem counts, asks about the file and compares the
// answer with the row's. The counts matter because the file under test lies in the folder as well,
// so a stem that the file alone accounts for must not pass for a sibling. Rows share no state, as
// each run fills its own settings and map.
struct SiblingCase {
    const char* name;
    const wchar_t* pattern;  // 名字格式
    const wchar_t* password;
    // Zero keeps the row's password literal. With 8, the rows expect eight unmistakable characters
    // instead: 7KmWx3pQ passes, while a text of seven, or one holding a 0, does not.
    unsigned randomLength;
    bool nameShowsPassword;
    const wchar_t* file;
    bool archive;
};
void PrintTo(const SiblingCase& c, std::ostream* out) { *out << c.name; }

class EarlierArchives : public ::testing::TestWithParam<SiblingCase> {};

TEST_P(EarlierArchives, AreTheArchivesTheSettingsNameAfterASibling) {
    const SiblingCase& c = GetParam();
    Settings settings;
    settings.nameFormat = WideText{c.pattern};
    settings.password = WideText{c.password};
    settings.randomPasswordLength = c.randomLength;
    settings.nameShowsPassword = c.nameShowsPassword;
    // The folder holds 报告.txt, the folder 相册 and the file itself.
    const std::wstring file = c.file;
    // Cuts just the last ending, so 相册.part1.rev is counted as 相册.part1 and leaves 相册 at 1.
    const std::wstring own = file.substr(0, file.rfind(L'.'));
    std::map<std::wstring, std::size_t> names{{L"报告", 1}, {L"相册", 1}};
    // Adds to a stem already there or starts a new one: 报告.rar raises 报告 to 2, one more than the
    // file itself, whereas 合集.rar puts 合集 at 1 and so has no sibling.
    ++names[own];

    EXPECT_EQ(IsArchiveOfSibling(file, names, {own}, settings), c.archive);
}

// The row's name becomes part of the test's name, so it must be unique in this list and hold no
// blanks or punctuation.
INSTANTIATE_TEST_SUITE_P(
    Cases, EarlierArchives,
    ::testing::Values(
        SiblingCase{"DefaultWithPassword", L"", L"38wf", 0, true, L"报告（密码：38wf）.rar", true},
        SiblingCase{"DefaultWithoutPassword", L"", L"38wf", 0, false, L"报告.rar", true},
        SiblingCase{"EmptyPasswordPlainName", L"", L"", 0, true, L"相册.rar", true},
        SiblingCase{"OtherPassword", L"", L"38wf", 0, true, L"报告（密码：abcd）.rar", false},
        SiblingCase{"CopyNumber", L"", L"38wf", 0, true, L"报告（密码：38wf）(12).rar", true},
        SiblingCase{"VolumeOfACopy", L"", L"38wf", 0, true, L"相册（密码：38wf）(2).part03.rar", true},
        SiblingCase{"RecoveryVolume", L"", L"38wf", 0, false, L"相册.part1.rev", true},
        SiblingCase{"UpperCaseEnding", L"", L"38wf", 0, false, L"相册.PART1.RAR", true},
        SiblingCase{"NotAnArchiveEnding", L"", L"38wf", 0, false, L"报告.zip", false},
        SiblingCase{"NoSuchSibling", L"", L"38wf", 0, false, L"旧报告.rar", false},
        SiblingCase{"OnlyItself", L"", L"38wf", 0, false, L"合集.rar", false},
        SiblingCase{"MadePassword", L"", L"随机", 8, true, L"报告（密码：7KmWx3pQ）.rar", true},
        SiblingCase{"MadePasswordOfAnotherLength", L"", L"随机", 8, true, L"报告（密码：7KmWx3p）.rar", false},
        SiblingCase{"MadePasswordMistakableCharacter", L"", L"随机", 8, true, L"报告（密码：7KmWx3p0）.rar", false},
        SiblingCase{"DateAndTime", L"{名称}_{日期}_{时间}", L"38wf", 0, false, L"报告_2025-01-31_140322.rar", true},
        SiblingCase{"DateOfAnotherForm", L"{名称}_{日期}", L"38wf", 0, false, L"报告_2025131.rar", false},
        SiblingCase{"RandomPart", L"【分享】{名称}-{随机}", L"38wf", 0, false, L"【分享】相册-h4TqWz.rar", true},
        SiblingCase{"PatternText", L"{名称}-备份", L"38wf", 0, false, L"报告-备分.rar", false},
        SiblingCase{"UnknownPlaceholderNamesNothing", L"{名称}{作者}", L"38wf", 0, false, L"报告.rar", false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
