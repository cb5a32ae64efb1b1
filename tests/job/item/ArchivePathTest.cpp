// The names an archive and its volumes take: the numbered copies and the volume numbers go
// before ".rar", the password's part of the name stays whole in every one.
#include <gtest/gtest.h>

#include <string>

#include "job/files/TemporaryNames.h"
#include "job/item/ArchivePath.h"
#include "support/Gbk.h"
#include "text/CodePage.h"

namespace {

struct PathCase {
    const char* name;
    const char8_t* archive;
    unsigned copy;         // NumberedArchivePath's n
    const char* volume;    // VolumePath's number; null for the archive in one piece
    const char8_t* expected;
};
void PrintTo(const PathCase& c, std::ostream* out) { *out << c.name; }

class ArchivePathTable : public ::testing::TestWithParam<PathCase> {};

TEST_P(ArchivePathTable, PutsNumbersBeforeTheExtension) {
    const PathCase& c = GetParam();
    WideText path = NumberedArchivePath(TextToWide(Gbk(c.archive)), c.copy);
    if (c.volume) path = VolumePath(path, VolumeName{std::wstring(c.volume, c.volume + std::char_traits<char>::length(c.volume))});
    EXPECT_EQ(Hex(WideToText(path, kCodePageGbk).Bytes()), Hex(Gbk(c.expected).Bytes()));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ArchivePathTable,
    ::testing::Values(
        PathCase{"First", u8"D:\\Work\\报告（密码：38wf）.rar", 1, nullptr, u8"D:\\Work\\报告（密码：38wf）.rar"},
        PathCase{"Second", u8"D:\\Work\\报告（密码：38wf）.rar", 2, nullptr, u8"D:\\Work\\报告（密码：38wf）(2).rar"},
        PathCase{"Tenth", u8"D:\\Work\\报告.rar", 10, nullptr, u8"D:\\Work\\报告(10).rar"},
        PathCase{"Volume", u8"D:\\Work\\报告（密码：38wf）.rar", 1, "1", u8"D:\\Work\\报告（密码：38wf）.part1.rar"},
        PathCase{"VolumeOfSecondCopy", u8"D:\\Work\\报告（密码：38wf）.rar", 2, "3",
                 u8"D:\\Work\\报告（密码：38wf）(2).part3.rar"},
        PathCase{"VolumeNumberKeepsItsDigits", u8"D:\\Work\\报告.rar", 1, "07", u8"D:\\Work\\报告.part07.rar"},
        // 淺 ends in 5C; ".rar" is found by its bytes at the end all the same.
        PathCase{"TrailByteBeforeExtension", u8"D:\\淺.rar", 2, "1", u8"D:\\淺(2).part1.rar"},
        PathCase{"TemporaryArchive", u8"D:\\Work\\~packer-1f4-a0b1.rar", 1, "12", u8"D:\\Work\\~packer-1f4-a0b1.part12.rar"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
