#include "job/publish/PublishVolumes.h"

#include <windows.h>

#include <vector>

#include "job/item/ArchivePath.h"
#include "job/publish/PublishArchive.h"
#include "text/CodePage.h"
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
        const WideText published = VolumePath(base, volume.number);
        if (!Move(published, TextToWide(volume.path))) DeleteFileW(WidePathForCall(published).Data());
    }
}

bool Exists(const std::wstring& path) { return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

}  // namespace

std::optional<WideText> PublishVolumeSet(UniqueTemporaryVolumes& volumes, const WideText& archivePath) {
    const std::vector<TemporaryVolume> set = FindTemporaryVolumes(volumes.get());
    if (set.empty()) return std::nullopt;
    for (unsigned n = 1; n <= kMostArchiveCopies; ++n) {
        const WideText base = NumberedArchivePath(archivePath, n);
        // Another set under this base, in any spelling of its parts, takes the base: the
        // moves below only see this set's own spelling (".part1" is not ".part01").
        if (VolumesOfArchiveExist(base)) continue;
        std::vector<TemporaryVolume> moved;
        bool taken = false;
        for (auto volume = set.rbegin(); volume != set.rend(); ++volume) {
            if (Move(TextToWide(volume->path), VolumePath(base, volume->number))) {
                moved.push_back(*volume);
                continue;
            }
            taken = NameTaken(GetLastError());
            break;
        }
        if (moved.size() == set.size()) {
            volumes.release();
            return VolumePath(base, set.front().number);
        }
        MoveBack(moved, base);
        if (!taken) return std::nullopt;
    }
    return std::nullopt;
}

PublishedArchive PublishPackedArchive(UniqueTemporaryFile& temporary, UniqueTemporaryVolumes& volumes,
                                      const WideText& archivePath) {
    PublishedArchive published;
    const std::vector<TemporaryVolume> set = FindTemporaryVolumes(volumes.get());
    if (set.size() >= 2) {
        published.found = true;
        published.path = PublishVolumeSet(volumes, archivePath);
        if (published.path) published.volumes = static_cast<unsigned>(set.size());
        return published;
    }
    if (set.size() == 1) {
        UniqueTemporaryFile lone = OwnTemporaryFile(TextToWide(set.front().path));
        published.found = true;
        published.path = PublishArchive(lone, archivePath);
        return published;
    }
    published.found = temporary && Exists(temporary.get());
    if (published.found) published.path = PublishArchive(temporary, archivePath);
    return published;
}
