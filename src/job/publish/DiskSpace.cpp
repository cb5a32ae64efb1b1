#include "job/publish/DiskSpace.h"

#include <windows.h>

#include <algorithm>

#include "text/PathText.h"

namespace {

constexpr std::uint32_t kWriteError = 5;
constexpr std::uint32_t kReadError = 12;

std::uint64_t FileSize(const WideText& path) {
    WIN32_FILE_ATTRIBUTE_DATA data{};
    if (!GetFileAttributesExW(WidePathForCall(path).Data(), GetFileExInfoStandard, &data)) return 0;
    return (std::uint64_t{data.nFileSizeHigh} << 32) | data.nFileSizeLow;
}

std::uint64_t Written(const DiskPlace& place, const std::optional<std::vector<TemporaryVolume>>& given) {
    std::uint64_t written = FileSize(place.temporaryArchivePath);
    if (!given && !place.volumes) return written;
    const std::vector<TemporaryVolume> volumes = given ? *given : FindVolumes(place.temporaryArchivePath);
    for (const TemporaryVolume& volume : volumes) written += FileSize(volume.path);
    return written;
}

}  // namespace

std::optional<std::uint64_t> FreeSpaceIn(const WideText& folder) {
    ULARGE_INTEGER available{};
    if (!GetDiskFreeSpaceExW(WidePathForCall(folder).Data(), &available, nullptr, nullptr)) return std::nullopt;
    return available.QuadPart;
}

DiskUse LookedAgain(const DiskUse& seen, const DiskPlace& place, std::uint64_t nowMs,
                    const std::optional<std::vector<TemporaryVolume>>& volumes) {
    DiskUse now = seen;
    const std::uint64_t written = Written(place, volumes);
    now.mostWritten = std::max(now.mostWritten, written);
    if (nowMs > seen.lastLookMs) {
        const std::uint64_t grown = written > seen.lastWritten ? written - seen.lastWritten : 0;
        now.bytesPerSecond = grown * 1000 / (nowMs - seen.lastLookMs);
        now.lastLookMs = nowMs;
    }
    now.lastWritten = written;
    if (const std::optional<std::uint64_t> free = FreeSpaceIn(place.archiveFolder)) {
        now.leastFree = std::min(now.leastFree, *free);
        if (*free + written < seen.needed) now.shortOfNeed = true;
    }
    return now;
}

bool FilledTheDisk(std::uint32_t exitCode, const DiskUse& last) {
    if (exitCode != kWriteError && exitCode != kReadError) return false;
    return last.leastFree < last.mostWritten || last.shortOfNeed;
}
