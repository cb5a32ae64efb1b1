// Sizes in the words a user reads, and the reasons that carry them.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "job/report/ByteSize.h"
#include "job/report/OutcomeWords.h"

namespace {

std::string Shown(const std::u8string& text) { return std::string(text.begin(), text.end()); }
std::string Shown(const Bytes& bytes) { return std::string(bytes.data.begin(), bytes.data.end()); }

struct SizeCase {
    std::uint64_t bytes;
    const char8_t* words;
};

TEST(ByteSizeWords, OneDecimalCutNeverRoundedUp) {
    constexpr std::uint64_t kKb = 1024;
    for (const SizeCase& c : {SizeCase{0, u8"0 字节"}, SizeCase{1023, u8"1023 字节"}, SizeCase{kKb, u8"1.0 KB"},
                              SizeCase{1536, u8"1.5 KB"}, SizeCase{kKb * kKb - 1, u8"1023.9 KB"},
                              SizeCase{2 * kKb * kKb, u8"2.0 MB"}, SizeCase{kKb * kKb * kKb * 7 / 2, u8"3.5 GB"},
                              SizeCase{~std::uint64_t{0}, u8"17179869183.9 GB"}})
        EXPECT_EQ(Shown(ByteSizeWords(c.bytes, Language::Simplified)), Shown(std::u8string(c.words))) << c.bytes;
}

// A disk too small says how much was needed and what was left; a path too long, its length.
TEST(OutcomeWords, ShortageAndLengthAreTold) {
    PackOutcome disk;
    disk.why = NoArchiveBecause::DiskFull;
    EXPECT_EQ(Shown(OutcomeWords(disk, false, Language::Simplified)), Shown(std::u8string(u8"未压缩：磁盘空间不足")));
    disk.neededBytes = 2 * 1024 * 1024;
    disk.freeBytes = 1229 * 1024;
    EXPECT_EQ(Shown(OutcomeWords(disk, false, Language::Simplified)), Shown(std::u8string(u8"未压缩：磁盘空间不足（至少需要 2.0 MB，可用 1.2 MB）")));
    disk.exitCode = 12;  // found after the run: the disk, not the archiver's read error
    EXPECT_EQ(Shown(NoArchiveWords(disk, false, Language::Simplified)), Shown(std::u8string(u8"磁盘空间不足（至少需要 2.0 MB，可用 1.2 MB）")));

    const PackOutcome path = PathTooLong(2301);
    EXPECT_EQ(Shown(OutcomeWords(path, false, Language::Simplified)),
              Shown(std::u8string(u8"未压缩：路径太长（2301 个字符），压缩程序的命令行放不下（请移到路径短一些的文件夹里再压缩）")));
}

}  // namespace
