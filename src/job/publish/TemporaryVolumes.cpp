#include "job/publish/TemporaryVolumes.h"

#include <windows.h>

#include <algorithm>
#include <optional>
#include <string>

#include "job/item/ArchivePath.h"
#include "text/CodePage.h"
#include "text/PathText.h"
#include "win/UniqueFindHandle.h"

namespace {

const std::wstring kWidePart = L".part";
const std::wstring kWideExtension = L".rar";

// The digits of "<stem>.part<digits>.rar", or nothing when name has another form.
std::wstring VolumeNumber(const std::wstring& name, const std::wstring& stem) {
    const std::size_t head = stem.size() + kWidePart.size();
    if (name.size() <= head + kWideExtension.size()) return {};
    if (name.compare(0, stem.size(), stem) != 0 || name.compare(stem.size(), kWidePart.size(), kWidePart) != 0) return {};
    if (name.compare(name.size() - kWideExtension.size(), kWideExtension.size(), kWideExtension) != 0) return {};
    const std::wstring digits = name.substr(head, name.size() - head - kWideExtension.size());
    if (!std::all_of(digits.begin(), digits.end(), [](wchar_t c) { return c >= L'0' && c <= L'9'; })) return {};
    return digits;
}

// Compares two volume numbers as numbers, however many digits they have.
bool ComesBefore(const TemporaryVolume& a, const TemporaryVolume& b) {
    const auto significant = [](const Text& number) {
        const std::string& digits = number.Bytes();
        return digits.substr(std::min(digits.find_first_not_of('0'), digits.size()));
    };
    const std::string x = significant(a.number);
    const std::string y = significant(b.number);
    return x.size() != y.size() ? x.size() < y.size() : x < y;
}

}  // namespace

std::vector<TemporaryVolume> FindTemporaryVolumes(const WideText& temporaryPath) {
    std::vector<TemporaryVolume> volumes;
    const std::wstring& path = temporaryPath.units;
    if (path.size() <= kWideExtension.size() ||
        path.compare(path.size() - kWideExtension.size(), kWideExtension.size(), kWideExtension) != 0)
        return volumes;
    const WideText stemPath{path.substr(0, path.size() - kWideExtension.size())};
    const std::wstring stem = LastComponent(stemPath).units;

    // FindFirstFile also matches the pattern against short (8.3) names, so each name found
    // is checked once more against the exact form.
    WIN32_FIND_DATAW found;
    const UniqueFindHandle walk(FindFirstFileW(WidePathForCall(stemPath + WideText{L".part*.rar"}).Data(), &found));
    if (!walk) return volumes;
    do {
        const std::wstring digits = VolumeNumber(found.cFileName, stem);
        if (digits.empty()) continue;
        if (const std::optional<Text> number = WideToTextExactly(WideText{digits}))
            volumes.push_back({VolumePath(temporaryPath, *number), *number});
    } while (FindNextFileW(walk.get(), &found));
    std::sort(volumes.begin(), volumes.end(), ComesBefore);
    return volumes;
}

void TemporaryVolumesTraits::Release(const WideText& temporaryPath) {
    for (const TemporaryVolume& volume : FindTemporaryVolumes(temporaryPath))
        DeleteFileW(WidePathForCall(volume.path).Data());
}
