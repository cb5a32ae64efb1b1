#pragma once
// Owner of a menu this program created (CreatePopupMenu) and did not hand to a window, which
// would destroy it with itself.
#include <windows.h>

#include "win/UniqueResource.h"

inline void DestroyOwnMenu(HMENU menu) { DestroyMenu(menu); }
using UniqueMenu = UniqueResource<NullInvalidTraits<HMENU, DestroyOwnMenu>>;
