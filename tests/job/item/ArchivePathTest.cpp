// The names an archive and its volumes take: the numbered copies and the volume numbers go
// before ".rar", the password's part of the name stays whole in every one.
#include <gtest/gtest.h>

#include <string>

#include "job/files/TemporaryNames.h"
#include "job/item/ArchivePath.h"

namespace {

struct PathCase {
    const char* name;
    const wchar_t* archive;
    unsigned copy;         // NumberedArchivePath's n
    const wchar_t* volume; // VolumePath's number; null for the archive in one piece
    const wchar_t* expected;
};
void PrintTo(const PathCase& c, std::ostream* out) { *out << c.name; }

class ArchivePathTable : public ::testing::TestWithParam<PathCase> {};

TEST_P(ArchivePathTable, PutsNumbersBeforeTheExtension) {
    const PathCase& c = GetParam();
    WideText path = NumberedArchivePath(WideText{c.archive}, c.copy);
    if (c.volume) path = VolumePath(path, VolumeName{c.volume});
    EXPECT_EQ(path.units, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ArchivePathTable,
    ::testing::Values(
        PathCase{"First", L"D:\\Work\\报告（密码：38wf）.rar", 1, nullptr, L"D:\\Work\\报告（密码：38wf）.rar"},
        PathCase{"Second", L"D:\\Work\\报告（密码：38wf）.rar", 2, nullptr, L"D:\\Work\\报告（密码：38wf）(2).rar"},
        PathCase{"Tenth", L"D:\\Work\\报告.rar", 10, nullptr, L"D:\\Work\\报告(10).rar"},
        PathCase{"Volume", L"D:\\Work\\报告（密码：38wf）.rar", 1, L"1", L"D:\\Work\\报告（密码：38wf）.part1.rar"},
        PathCase{"VolumeOfSecondCopy", L"D:\\Work\\报告（密码：38wf）.rar", 2, L"3",
                 L"D:\\Work\\报告（密码：38wf）(2).part3.rar"},
        PathCase{"VolumeNumberKeepsItsDigits", L"D:\\Work\\报告.rar", 1, L"07", L"D:\\Work\\报告.part07.rar"},
        // 淺 ends in 5C in code page 936; the name is UTF-16, where no unit of it is a backslash.
        PathCase{"TrailByteBeforeExtension", L"D:\\淺.rar", 2, L"1", L"D:\\淺(2).part1.rar"},
        PathCase{"TemporaryArchive", L"D:\\Work\\~packer-1f4-a0b1.rar", 1, L"12", L"D:\\Work\\~packer-1f4-a0b1.part12.rar"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
