#pragma once
// How often the disk is looked at while the archiver runs, and what the archive needs there
// before it starts. Each look lists the folder and asks for its free space: under Wine a
// handful of server requests, each a wake-up of the program. Looked at every 50 ms whatever
// the disk, a silent archiver (a slow share, a large file read) woke the program some 210
// times a second. So the looks are as rare as the free space allows: the next one comes when
// a quarter of the time the disk needs to fill at the rate the archive grows at has passed,
// but never sooner than kSoonestDiskLookMs nor later than kLatestDiskLookMs. A disk that
// fills within a moment between two looks is still named: the archive needed more than the
// space left (ArchiveNeeds, checked before and after the run).
#include <cstdint>

#include "job/publish/DiskSpace.h"

// The first look, to see the rate the archive grows at.
inline constexpr std::uint32_t kFirstDiskLookMs = 50;
// Near the end of the free space: a 256 KB stick fills in a few such looks.
inline constexpr std::uint32_t kSoonestDiskLookMs = 50;
// With room to spare.
inline constexpr std::uint32_t kLatestDiskLookMs = 10'000;
// The rate assumed when the archive grows slower, or not at all (a silent archiver may start
// writing at once): a stick's or a share's, and far above what a silent archiver writes.
inline constexpr std::uint64_t kLeastAssumedBytesPerSecond = 16ull << 20;

// After a look that saw `use` (LookedAgain): how long until the next one.
std::uint32_t NextDiskLookMs(const DiskUse& use);

// One look while the archiver runs (ArchiverWatch::look): seen gets what it saw now; answers
// how long until the next one.
std::uint32_t LookAtTheDisk(DiskUse& seen, const DiskPlace& place);

// The least the archive can come to on the disk: the bytes that cannot shrink (which take their
// whole size however they are packed), a recovery record of recoveryPercent on top, and a margin
// for the headers, the comment and the run's own small files.
std::uint64_t ArchiveNeeds(std::uint64_t cannotShrinkBytes, int recoveryPercent);
