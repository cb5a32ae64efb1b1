#pragma once
// Owners of blocks the system allocated for the caller, each freed with the call its
// allocator pairs with: COM's task allocator (SHGetKnownFolderPath's path; the shell may
// hand one out even when the call fails, so the owner is filled through put() and frees
// whatever it got), LocalAlloc (CommandLineToArgvW, FormatMessage) and GlobalAlloc (what is
// handed to the clipboard, which takes it over only when SetClipboardData succeeds: then
// the owner lets go with release()).
#include <windows.h>
#include <objbase.h>

#include "win/UniqueResource.h"

template <typename T>
void FreeCoTaskMem(T* block) {
    CoTaskMemFree(block);
}
template <typename T>
void FreeLocal(T* block) {
    LocalFree(block);
}

inline void FreeGlobal(HGLOBAL block) { GlobalFree(block); }

template <typename T>
using UniqueCoTaskMem = UniqueResource<NullInvalidTraits<T*, FreeCoTaskMem<T>>>;
template <typename T>
using UniqueLocal = UniqueResource<NullInvalidTraits<T*, FreeLocal<T>>>;
using UniqueGlobal = UniqueResource<NullInvalidTraits<HGLOBAL, FreeGlobal>>;
