#include "job/publish/PublishVolumeSet.h"

#include <windows.h>

#include <string>
#include <vector>

#include "job/item/ArchivePath.h"
#include "job/publish/PublishArchive.h"
#include "text/PathText.h"

namespace {

bool Move(const WideText& from, const WideText& to) {
    // Without MOVEFILE_REPLACE_EXISTING the rename fails on a taken name, atomically.
    return MoveFileExW(WidePathForCall(from).Data(), WidePathForCall(to).Data(), 0) != 0;
}

bool NameTaken(DWORD error) { return error == ERROR_ALREADY_EXISTS || error == ERROR_FILE_EXISTS; }

// Puts the volumes moved so far back under their temporary names. One that cannot go back
// is removed: it is this run's own file, under a name that was free a moment ago.
void MoveBack(const std::vector<TemporaryVolume>& moved, const WideText& base) {
    for (const TemporaryVolume& volume : moved) {
        const WideText published = VolumePath(base, volume.name);
        if (!Move(published, volume.path)) DeleteFileW(WidePathForCall(published).Data());
    }
}

}  // namespace

std::optional<WideText> PublishVolumeSet(UniqueTemporaryVolumes& volumes, const WideText& archivePath) {
    const std::vector<TemporaryVolume>& set = volumes.get();
    if (set.empty()) return std::nullopt;
    for (unsigned n = 1; n <= kMostArchiveCopies; ++n) {
        const WideText base = NumberedArchivePath(archivePath, n);
        // Another set under this base, in any spelling of its parts and with recovery volumes
        // or without, takes the base: the moves below only see this set's own spelling
        // (".part1" is not ".part01"), and a new set would mix its parts with the other's.
        if (!FindVolumes(base).empty()) continue;
        std::vector<TemporaryVolume> moved;
        bool taken = false;
        for (auto volume = set.rbegin(); volume != set.rend(); ++volume) {
            if (Move(volume->path, VolumePath(base, volume->name))) {
                moved.push_back(*volume);
                continue;
            }
            taken = NameTaken(GetLastError());
            break;
        }
        if (moved.size() == set.size()) {
            const WideText first = VolumePath(base, set.front().name);
            volumes.release();
            return first;
        }
        MoveBack(moved, base);
        if (!taken) return std::nullopt;
    }
    return std::nullopt;
}

