#pragma once
// Owner of a COM string. A null BSTR is a valid empty string to COM, so the owner may hold
// null and hand it on as it is.
#include <windows.h>
#include <oleauto.h>

#include "win/UniqueResource.h"

inline void FreeBstr(BSTR text) { SysFreeString(text); }
using UniqueBstr = UniqueResource<NullInvalidTraits<BSTR, FreeBstr>>;
