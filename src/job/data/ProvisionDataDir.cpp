#include "job/data/ProvisionDataDir.h"

#include <windows.h>

#include "job/data/DataFileNames.h"
#include "job/data/DefaultCommentFile.h"
#include "job/settings/DefaultSettingsFile.h"
#include "job/files/FileExists.h"
#include "text/PathText.h"

void CreateMissingFolder(const WideText& folder) {
    if (FileExists(folder)) return;
    SECURITY_ATTRIBUTES security{sizeof security, nullptr, FALSE};
    CreateDirectoryW(WidePathForCall(folder).Data(), &security);
}

namespace {

// There once this returns: found, written now, or written meanwhile by another instance.
bool InPlace(const WideText& path, std::span<const std::uint8_t> bytes, WriteFileCall writeFile) {
    return FileExists(path) || WriteNewFile(path, bytes, writeFile) || FileExists(path);
}

}  // namespace

bool ProvisionDataDir(const WideText& dataDir, WriteFileCall writeFile, std::span<const std::uint8_t> archiverPayload) {
    // Only the folder's last level is created: its parent is the executable's folder, or
    // made by whoever chose the place.
    CreateMissingFolder(WithoutTrailingBackslash(dataDir));

    // Each file is tested, and written when missing, before the next one is tested.
    const bool settings = InPlace(dataDir + WideText{kSettingsFileName}, DefaultSettingsFile().data, writeFile);
    const bool comment = InPlace(dataDir + WideText{kCommentFileName}, DefaultCommentFile().data, writeFile);
    const bool archiver =
        archiverPayload.empty() || InPlace(dataDir + WideText{kArchiverFileName}, archiverPayload, writeFile);
    return settings && comment && archiver;
}
