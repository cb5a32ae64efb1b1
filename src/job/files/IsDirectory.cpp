#include "job/files/IsDirectory.h"

#include <windows.h>

#include "text/PathText.h"

bool IsDirectory(const WideText& path) {
    const DWORD attributes = GetFileAttributesW(WidePathForCall(path).Data());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}
