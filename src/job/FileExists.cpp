#include "job/FileExists.h"

#include <windows.h>
#include <shlwapi.h>

bool FileExists(const Text& path) { return PathFileExistsA(path.CStr()) == TRUE; }
