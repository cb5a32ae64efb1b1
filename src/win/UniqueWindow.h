#pragma once
// Owner of a window this thread created, which only this thread may destroy.
#include <windows.h>

#include "win/UniqueResource.h"

inline void DestroyOwnWindow(HWND window) { DestroyWindow(window); }
using UniqueWindow = UniqueResource<NullInvalidTraits<HWND, DestroyOwnWindow>>;
