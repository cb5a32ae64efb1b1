#include "job/publish/TemporaryVolumes.h"

#include <windows.h>

#include <algorithm>
#include <optional>
#include <string>

#include "text/PathText.h"
#include "win/UniqueFindHandle.h"

namespace {

// The archive's volumes before the recovery volumes; within a kind, by number as numbers,
// however many digits they have.
bool ComesBefore(const TemporaryVolume& a, const TemporaryVolume& b) {
    if (a.name.kind != b.name.kind) return a.name.kind == VolumeKind::Archive;
    const auto significant = [](const std::wstring& digits) {
        return digits.substr(std::min(digits.find_first_not_of(L'0'), digits.size()));
    };
    const std::wstring x = significant(a.name.number);
    const std::wstring y = significant(b.name.number);
    return x.size() != y.size() ? x.size() < y.size() : x < y;
}

}  // namespace

std::vector<TemporaryVolume> FindVolumes(const WideText& archivePath) {
    std::vector<TemporaryVolume> volumes;
    const std::optional<WideText> stemPath = PathWithoutRarEnding(archivePath);
    if (!stemPath) return volumes;
    const std::wstring stem = LastComponent(*stemPath).units;

    // FindFirstFile also matches the pattern against short (8.3) names, so each name found
    // is checked once more against the exact form.
    WIN32_FIND_DATAW found;
    const UniqueFindHandle walk(FindFirstFileW(WidePathForCall(VolumePattern(archivePath)).Data(), &found));
    if (!walk) return volumes;
    do {
        if (const std::optional<VolumeName> name = ReadVolumeName(found.cFileName, stem))
            volumes.push_back({VolumePath(archivePath, *name), *name});
    } while (FindNextFileW(walk.get(), &found));
    std::sort(volumes.begin(), volumes.end(), ComesBefore);
    return volumes;
}

unsigned ArchiveVolumeCount(const std::vector<TemporaryVolume>& volumes) {
    return static_cast<unsigned>(std::count_if(volumes.begin(), volumes.end(), [](const TemporaryVolume& volume) {
        return volume.name.kind == VolumeKind::Archive;
    }));
}

void TemporaryVolumesTraits::Release(const std::vector<TemporaryVolume>& volumes) {
    for (const TemporaryVolume& volume : volumes) DeleteFileW(WidePathForCall(volume.path).Data());
}
