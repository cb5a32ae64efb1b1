#include "job/files/FileExists.h"

#include <windows.h>
#include "text/PathText.h"

bool FileExists(const WideText& path) {
    return GetFileAttributesW(WidePathForCall(path).Data()) != INVALID_FILE_ATTRIBUTES;
}
