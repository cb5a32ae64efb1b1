#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "job/publish/DiskLooks.h"
#include "job/publish/DiskSpace.h"
#include "support/Files.h"
#include "support/TempFolder.h"
#include "text/CodePage.h"

namespace {

constexpr std::uint64_t kKb = 1024;
constexpr std::uint64_t kMb = 1024 * kKb;
constexpr std::uint64_t kGb = 1024 * kMb;
constexpr std::uint64_t kUnknown = std::numeric_limits<std::uint64_t>::max();

// What a look saw of the disk (its free space, how fast the archive grew), and when the next
// look comes: rarely with room, as often as needed near the end, never more than twice a
// second while the disk is far from full.
struct LookCase {
    const char* name;
    std::uint64_t free;
    std::uint64_t bytesPerSecond;
    std::uint32_t leastMs;
    std::uint32_t mostMs;
};
void PrintTo(const LookCase& c, std::ostream* out) { *out << c.name; }

class NextLookTable : public ::testing::TestWithParam<LookCase> {};

TEST_P(NextLookTable, LooksAsOftenAsTheFreeSpaceAsks) {
    const LookCase& c = GetParam();
    DiskUse use;
    use.leastFree = c.free;
    use.bytesPerSecond = c.bytesPerSecond;
    const std::uint32_t next = NextDiskLookMs(use);
    EXPECT_GE(next, c.leastMs);
    EXPECT_LE(next, c.mostMs);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NextLookTable,
    ::testing::Values(
        // A silent archiver on a disk with room: the rarest looks.
        LookCase{"SilentWithRoom", 100 * kGb, 0, kLatestDiskLookMs, kLatestDiskLookMs},
        LookCase{"FastWithRoom", 500 * kGb, 200 * kMb, kLatestDiskLookMs, kLatestDiskLookMs},
        LookCase{"FreeSpaceOfAWholeDisk", std::uint64_t{1} << 60, 1, kLatestDiskLookMs, kLatestDiskLookMs},
        // Far from full, filling in seconds: at most twice a second.
        LookCase{"FillingInSeconds", 2 * kGb, 200 * kMb, 500, 5'000},
        // Near the end: as often as it takes to see it fill.
        LookCase{"NearFullWriting", 1 * kMb, 10 * kMb, kSoonestDiskLookMs, kSoonestDiskLookMs},
        LookCase{"FullWithinAMoment", 200 * kKb, 1 * kMb, kSoonestDiskLookMs, kSoonestDiskLookMs},
        LookCase{"Full", 0, 0, kSoonestDiskLookMs, kSoonestDiskLookMs},
        // A silent archiver may start writing at once: a small disk is still looked at often.
        LookCase{"SilentNearFull", 8 * kMb, 0, 100, 150},
        // A share that does not tell its free space: twice a second.
        LookCase{"FreeSpaceUnknown", kUnknown, 0, 500, 500}),
    [](const auto& info) { return std::string(info.param.name); });

// What the looks saw, and whether an archiver that ended with an exit code failed because the
// disk filled.
struct FilledCase {
    const char* name;
    std::uint32_t exitCode;
    std::uint64_t needed;
    std::uint64_t leastFree;
    std::uint64_t mostWritten;
    bool shortOfNeed;
    bool filled;
};
void PrintTo(const FilledCase& c, std::ostream* out) { *out << c.name; }

class FilledTable : public ::testing::TestWithParam<FilledCase> {};

TEST_P(FilledTable, NamesTheDiskOnlyWhenItWasFull) {
    const FilledCase& c = GetParam();
    DiskUse last;
    last.needed = c.needed;
    last.leastFree = c.leastFree;
    last.mostWritten = c.mostWritten;
    last.shortOfNeed = c.shortOfNeed;
    EXPECT_EQ(FilledTheDisk(c.exitCode, last), c.filled);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FilledTable,
    ::testing::Values(
        // Seen while it ran: less left than it had written.
        FilledCase{"WriteErrorSeenFull", 5, 16 * kKb, 8 * kKb, 240 * kKb, false, true},
        FilledCase{"ReadErrorSeenFull", 12, 16 * kKb, 0, 240 * kKb, false, true},
        // Never seen full, but at some look the space left could not hold what it still needed.
        FilledCase{"ReadErrorShortOfWhatCannotShrink", 12, 3 * kMb, 1 * kMb, 0, true, true},
        // Room to spare: a read error stays a read error.
        FilledCase{"ReadErrorWithRoom", 12, 16 * kKb, 200 * kMb, 4 * kKb, false, false},
        // Other ends are never the disk's.
        FilledCase{"FileNotOpened", 6, 3 * kMb, 0, 240 * kKb, true, false},
        FilledCase{"Warned", 1, 3 * kMb, 0, 240 * kKb, true, false},
        FilledCase{"Done", 0, 3 * kMb, 0, 240 * kKb, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

// A look on a real folder: what the temporary archive holds, how fast it grew, the free
// space, and whether the archive could still have fitted.
TEST(LookedAgain, SeesTheArchiveGrowAndTheSpaceLeft) {
    TempFolder temp;
    const WideText folder{temp.Path().units + L"\\"};
    const DiskPlace place{folder, folder + WideText{L"~packer-1-2.rar"}, false};
    const std::uint64_t free = FreeSpaceIn(folder).value_or(0);
    ASSERT_GT(free, 1 * kMb);

    DiskUse seen{.needed = ArchiveNeeds(0, 0), .lastLookMs = 1000};
    seen = LookedAgain(seen, place, 1000);
    EXPECT_EQ(seen.mostWritten, 0u);
    ASSERT_TRUE(WriteWholeFile(temp / L"~packer-1-2.rar", BytesOf(std::string(64 * kKb, 'x'))));
    seen = LookedAgain(seen, place, 1500);
    EXPECT_EQ(seen.mostWritten, 64 * kKb);
    EXPECT_EQ(seen.bytesPerSecond, 128 * kKb) << "64 KB in half a second";
    EXPECT_LE(seen.leastFree, free + 64 * kKb);
    EXPECT_FALSE(seen.shortOfNeed);
    EXPECT_FALSE(FilledTheDisk(12, seen));

    // What cannot shrink needs more than the disk has: a failed archiver was short of room.
    DiskUse tooMuch{.needed = std::numeric_limits<std::uint64_t>::max() / 2, .lastLookMs = 1000};
    tooMuch = LookedAgain(tooMuch, place, 1000);
    EXPECT_TRUE(tooMuch.shortOfNeed);
    EXPECT_TRUE(FilledTheDisk(5, tooMuch));
    EXPECT_FALSE(FilledTheDisk(0, tooMuch));
}

// The least the archive comes to: what cannot shrink, its recovery record, a margin.
TEST(ArchiveNeeds, WhatCannotShrinkWithItsRecordAndAMargin) {
    EXPECT_GE(ArchiveNeeds(0, 0), 4 * kKb);
    EXPECT_LE(ArchiveNeeds(0, 0), 64 * kKb) << "a tiny item fits on a nearly full stick";
    EXPECT_GT(ArchiveNeeds(2 * kMb, 0), 2 * kMb);
    EXPECT_LT(ArchiveNeeds(2 * kMb, 0), 2 * kMb + 64 * kKb);
    EXPECT_GE(ArchiveNeeds(100 * kMb, 10), 110 * kMb);
    EXPECT_EQ(ArchiveNeeds(100 * kMb, -1), ArchiveNeeds(100 * kMb, 0));
    EXPECT_GT(ArchiveNeeds(std::uint64_t{1} << 50, 10), std::uint64_t{1} << 50) << "no overflow";
}

}  // namespace
