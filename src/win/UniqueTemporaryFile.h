#pragma once
// Owner of a file that must not outlive a failed operation: deleted unless release() says
// it has been handed on (renamed to its real name). Close every handle to the file before
// the owner goes, or the delete fails. The path is UTF-16 as a wide call takes it, so a
// long ("\\?\") path is deleted too.
#include <windows.h>

#include <string>

#include "win/UniqueResource.h"

struct TemporaryFileTraits {
    using Type = std::wstring;
    static Type Invalid() { return {}; }
    static bool IsValid(const Type& path) { return !path.empty(); }
    static void Release(const Type& path) { DeleteFileW(path.c_str()); }
};
using UniqueTemporaryFile = UniqueResource<TemporaryFileTraits>;
