#include "job/packing/ArchiverFailure.h"

#include <vector>

#include "job/files/FileExists.h"
#include "job/files/ReadAccess.h"
#include "job/files/SystemErrorText.h"
#include "text/PathText.h"

namespace {

constexpr std::uint32_t kCannotOpen = 6;
constexpr std::uint32_t kInterpreterCannotRun = 9009;

// The archiver prints a name code page 936 cannot hold with "?" in its place: such a path
// names no file, and must not read as one removed.
bool HoldsWildcard(const WideText& path) { return path.units.find_first_of(L"?*") != std::wstring::npos; }

bool WithinAny(const WideText& path, const std::vector<WideText>& items) {
    for (const WideText& item : items)
        if (IsWithinFolder(path, item)) return true;
    return false;
}

ArchiverFailureFound WhyNotOpened(const std::vector<WideText>& named, const std::vector<WideText>& items) {
    for (const WideText& path : named) {
        if (HoldsWildcard(path) || !WithinAny(path, items)) continue;
        unsigned long error = 0;
        switch (ReadAccessOf(path, error)) {
            case ReadAccess::Gone: return {NoArchiveBecause::FileRemoved, path, {}};
            case ReadAccess::Held: return {NoArchiveBecause::FileHeld, path, SystemErrorText(error)};
            case ReadAccess::Refused: return {NoArchiveBecause::FileNotOpened, path, SystemErrorText(error)};
            case ReadAccess::Opens: break;
        }
    }
    return {};
}

}  // namespace

ArchiverFailureFound ArchiverFailure(const ArchiverRun& run, const DroppedItem& item, const ChosenArchiver& archiver) {
    if (!run.exitCode) return {};
    if (*run.exitCode == kInterpreterCannotRun && FileExists(archiver.path))
        return {archiver.source == ArchiverSource::Installed ? NoArchiveBecause::InstalledArchiverNotRunnable
                                                             : NoArchiveBecause::ArchiverNotRunnable,
                {}, {}};
    if (*run.exitCode == kCannotOpen) return WhyNotOpened(run.namedFiles, PackedPaths(item));
    return {};
}
