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

bool SameNameIgnoringCase(const std::wstring& a, const std::wstring& b) {
    return CompareStringOrdinal(a.c_str(), static_cast<int>(a.size()), b.c_str(), static_cast<int>(b.size()), TRUE) ==
           CSTR_EQUAL;
}

// The digits of "<stem>.part<digits>.rar" in any case, or nothing when name has another form.
std::wstring VolumeNumber(const std::wstring& name, const std::wstring& stem) {
    const std::size_t head = stem.size() + kWidePart.size();
    if (name.size() <= head + kWideExtension.size()) return {};
    if (!SameNameIgnoringCase(name.substr(0, head), stem + kWidePart) ||
        !SameNameIgnoringCase(name.substr(name.size() - kWideExtension.size()), kWideExtension))
        return {};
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

std::vector<TemporaryVolume> FindVolumes(const WideText& archivePath) {
    std::vector<TemporaryVolume> volumes;
    const std::wstring& path = archivePath.units;
    if (path.size() <= kWideExtension.size() ||
        !SameNameIgnoringCase(path.substr(path.size() - kWideExtension.size()), kWideExtension))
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
            volumes.push_back({VolumePath(archivePath, *number), *number});
    } while (FindNextFileW(walk.get(), &found));
    std::sort(volumes.begin(), volumes.end(), ComesBefore);
    return volumes;
}

void TemporaryVolumesTraits::Release(const WideText& temporaryPath) {
    for (const TemporaryVolume& volume : FindVolumes(temporaryPath))
        DeleteFileW(WidePathForCall(volume.path).Data());
}
