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

}  // namespace

DiskUse LookedAgain(const DiskUse& seen, const WideText& archiveFolder, const UniqueTemporaryFile& temporary,
                    const std::vector<TemporaryVolume>& volumes) {
    DiskUse now = seen;
    std::uint64_t written = temporary ? FileSize(WideText{temporary.get()}) : 0;
    for (const TemporaryVolume& volume : volumes) written += FileSize(volume.path);
    now.mostWritten = std::max(now.mostWritten, written);
    // What this user may still write there: a quota counts as much as the disk's end.
    ULARGE_INTEGER available{};
    if (GetDiskFreeSpaceExW(WidePathForCall(archiveFolder).Data(), &available, nullptr, nullptr))
        now.leastFree = std::min<std::uint64_t>(now.leastFree, available.QuadPart);
    return now;
}

bool FilledTheDisk(std::uint32_t exitCode, const DiskUse& seen, const WideText& archiveFolder,
                   const UniqueTemporaryFile& temporary, const std::vector<TemporaryVolume>& volumes) {
    if (exitCode != kWriteError && exitCode != kReadError) return false;
    const DiskUse last = LookedAgain(seen, archiveFolder, temporary, volumes);
    return last.leastFree < last.mostWritten;
}
