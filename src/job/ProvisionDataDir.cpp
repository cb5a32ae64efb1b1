#include "job/ProvisionDataDir.h"

#include <windows.h>
#include <shlwapi.h>

#include "job/DataDir.h"
#include "job/DataFileNames.h"
#include "job/DefaultDataFiles.h"
#include "text/PathText.h"

bool FileExists(const Text& path) { return PathFileExistsA(path.CStr()) == TRUE; }

void ProvisionDataDir(WriteFileCall writeFile, std::span<const std::uint8_t> archiverPayload) {
    // The folder's own path is DataDir less its trailing backslash. Only this last level is
    // created: the executable's folder exists.
    const Text folder = WithoutTrailingBackslash(DataDir);
    if (!FileExists(folder)) {
        SECURITY_ATTRIBUTES security{sizeof security, nullptr, FALSE};
        CreateDirectoryA(folder.CStr(), &security);
    }

    // Each file is tested, and written when missing, before the next one is tested.
    const Text settingsPath = DataDir + Text(kSettingsFileName);
    if (!FileExists(settingsPath)) WriteNewFile(settingsPath, DefaultSettingsFile().data, writeFile);

    const Text commentPath = DataDir + Text(kCommentFileName);
    if (!FileExists(commentPath)) WriteNewFile(commentPath, DefaultCommentFile().data, writeFile);

    const Text archiverPath = DataDir + Text(kArchiverFileName);
    if (!archiverPayload.empty() && !FileExists(archiverPath)) WriteNewFile(archiverPath, archiverPayload, writeFile);
}
