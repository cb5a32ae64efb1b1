#pragma once
// Owner of a shell item ID list the shell allocated for the program (ILCreateFromPathW).
#include <windows.h>
#include <shlobj.h>

#include "win/UniqueResource.h"

inline void FreeItemList(PIDLIST_ABSOLUTE list) { ILFree(list); }
using UniqueItemList = UniqueResource<NullInvalidTraits<PIDLIST_ABSOLUTE, FreeItemList>>;
