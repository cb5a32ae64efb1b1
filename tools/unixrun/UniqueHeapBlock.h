#pragma once
// Owner of a block allocated on the process heap by someone else (Wine's
// wine_get_unix_file_name hands its result over this way).
#include <windows.h>

#include "win/UniqueResource.h"

template <typename T>
void FreeHeapBlock(T* block) {
    HeapFree(GetProcessHeap(), 0, block);
}
template <typename T>
using UniqueHeapBlock = UniqueResource<NullInvalidTraits<T*, FreeHeapBlock<T>>>;
