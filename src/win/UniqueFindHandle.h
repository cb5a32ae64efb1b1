#pragma once
// Owner of a folder search handle: FindFirstFile answers INVALID_HANDLE_VALUE on failure,
// and the handle is given back with FindClose, never CloseHandle.
#include <windows.h>

#include "win/UniqueResource.h"

struct FindHandleTraits {
    using Type = HANDLE;
    static HANDLE Invalid() { return INVALID_HANDLE_VALUE; }
    static bool IsValid(HANDLE handle) { return handle != INVALID_HANDLE_VALUE && handle != nullptr; }
    static void Release(HANDLE handle) { FindClose(handle); }
};
using UniqueFindHandle = UniqueResource<FindHandleTraits>;
