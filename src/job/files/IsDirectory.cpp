#include "job/files/IsDirectory.h"

#include <windows.h>

#include "text/PathText.h"

bool IsDirectory(const WideText& path) {
    return GetFileAttributesW(WidePathForCall(path).Data()) == FILE_ATTRIBUTE_DIRECTORY;
}
