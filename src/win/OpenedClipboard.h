#pragma once
// The clipboard this thread opened (OpenClipboard answered yes), closed by its owner. Only
// one thread of the session has it open at a time; every other's OpenClipboard fails until
// it is closed.
#include <windows.h>

#include "win/UniqueResource.h"

inline void CloseOwnClipboard(bool) { CloseClipboard(); }
using OpenedClipboard = UniqueResource<NullInvalidTraits<bool, CloseOwnClipboard>>;
