#include "job/publish/DiskLooks.h"

#include <windows.h>

#include <algorithm>
#include <limits>

namespace {
// The headers of the files, the comment, the journal: a few hundred bytes each, and a
// 256th of the data for the headers and padding of many small files.
constexpr std::uint64_t kArchiveMarginBytes = 16 * 1024;
constexpr std::uint64_t kHeaderShare = 256;
// A folder whose free space the system does not tell (some shares): twice a second.
constexpr std::uint32_t kFreeSpaceUnknownLookMs = 500;
}  // namespace

std::uint32_t NextDiskLookMs(const DiskUse& use) {
    if (use.leastFree == std::numeric_limits<std::uint64_t>::max()) return kFreeSpaceUnknownLookMs;
    const std::uint64_t rate = std::max(use.bytesPerSecond, kLeastAssumedBytesPerSecond);
    const std::uint64_t free = use.leastFree;
    // free * 1000 / rate / 4, without overflow for any free space a disk can have.
    const std::uint64_t quarterToFillMs = free / rate * 250 + free % rate * 250 / rate;
    return static_cast<std::uint32_t>(std::clamp<std::uint64_t>(quarterToFillMs, kSoonestDiskLookMs, kLatestDiskLookMs));
}

std::uint32_t LookAtTheDisk(DiskUse& seen, const DiskPlace& place) {
    seen = LookedAgain(seen, place, GetTickCount64());
    return NextDiskLookMs(seen);
}

std::uint64_t ArchiveNeeds(std::uint64_t cannotShrinkBytes, int recoveryPercent) {
    const std::uint64_t percent = recoveryPercent > 0 ? static_cast<std::uint64_t>(recoveryPercent) : 0;
    const std::uint64_t recovery = cannotShrinkBytes / 100 * percent;
    return cannotShrinkBytes + recovery + cannotShrinkBytes / kHeaderShare + kArchiveMarginBytes;
}
