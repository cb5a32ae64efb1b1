#include "job/publish/PublishArchive.h"

#include <windows.h>

#include "job/item/ArchivePath.h"
#include "text/PathText.h"

std::optional<WideText> PublishArchive(UniqueTemporaryFile& temporary, const WideText& archivePath) {
    for (unsigned n = 1; n <= kMostArchiveCopies; ++n) {
        const WideText candidate = NumberedArchivePath(archivePath, n);
        // Without MOVEFILE_REPLACE_EXISTING the rename fails on a taken name, atomically: two
        // instances can never both take one.
        if (MoveFileExW(temporary.get().c_str(), WidePathForCall(candidate).Data(), 0)) {
            temporary.release();
            return candidate;
        }
        const DWORD error = GetLastError();
        if (error != ERROR_ALREADY_EXISTS && error != ERROR_FILE_EXISTS) return std::nullopt;
    }
    return std::nullopt;
}
