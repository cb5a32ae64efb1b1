#include "job/publish/PublishVolumeSet.h"

#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

#include "job/item/ArchivePath.h"
#include "job/publish/PublishArchive.h"
#include "text/PathText.h"
#include "win/UniqueFindHandle.h"

namespace {

bool SameNameIgnoringCase(const std::wstring& a, const std::wstring& b) {
    return CompareStringOrdinal(a.c_str(), static_cast<int>(a.size()), b.c_str(), static_cast<int>(b.size()), TRUE) ==
           CSTR_EQUAL;
}

// "<stem>.part<digits>.rar" in any case.
bool IsVolumeName(const std::wstring& name, const std::wstring& stem) {
    const std::wstring part = L".part";
    const std::wstring extension = L".rar";
    const std::size_t head = stem.size() + part.size();
    if (name.size() <= head + extension.size()) return false;
    if (!SameNameIgnoringCase(name.substr(0, head), stem + part) ||
        !SameNameIgnoringCase(name.substr(name.size() - extension.size()), extension))
        return false;
    const std::wstring digits = name.substr(head, name.size() - head - extension.size());
    return std::all_of(digits.begin(), digits.end(), [](wchar_t c) { return c >= L'0' && c <= L'9'; });
}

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
        if (!Move(published, volume.path)) DeleteFileW(WidePathForCall(published).Data());
    }
}

}  // namespace

bool VolumesOfArchiveExist(const WideText& archivePath) {
    const std::wstring& path = archivePath.units;
    if (path.size() <= 4) return false;
    const std::wstring stemPath = path.substr(0, path.size() - 4);
    const std::wstring stem = LastComponent(WideText{stemPath}).units;
    // FindFirstFile also matches short (8.3) names, so every name found is checked again.
    WIN32_FIND_DATAW found;
    const UniqueFindHandle walk(FindFirstFileW(WidePathForCall(WideText{stemPath + L".part*.rar"}).Data(), &found));
    if (!walk) return false;
    do {
        if (IsVolumeName(found.cFileName, stem)) return true;
    } while (FindNextFileW(walk.get(), &found));
    return false;
}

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
            if (Move(volume->path, VolumePath(base, volume->number))) {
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

