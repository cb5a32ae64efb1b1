#include "job/files/ReadAccess.h"

#include <windows.h>

#include "text/PathText.h"
#include "win/UniqueHandle.h"

ReadAccess ReadAccessOf(const WideText& path, unsigned long& error) {
    error = 0;
    const WideText call = WidePathForCall(path);
    // The attributes are those of the name itself: a link whose target is gone is still there.
    const DWORD attributes = GetFileAttributesW(call.Data());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        error = GetLastError();
        return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND ? ReadAccess::Gone : ReadAccess::Refused;
    }
    if (attributes & FILE_ATTRIBUTE_DIRECTORY) return ReadAccess::Opens;
    const UniqueFileHandle file(CreateFileW(call.Data(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                            OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (file) return ReadAccess::Opens;
    error = GetLastError();
    return error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION ? ReadAccess::Held : ReadAccess::Refused;
}
