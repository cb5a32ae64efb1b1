#pragma once
// Owner of a block the system allocated with LocalAlloc (CommandLineToArgvW, FormatMessage).
#include <windows.h>

#include "win/UniqueResource.h"

template <typename T>
void FreeLocal(T* block) {
    LocalFree(block);
}
template <typename T>
using UniqueLocal = UniqueResource<NullInvalidTraits<T*, FreeLocal<T>>>;
