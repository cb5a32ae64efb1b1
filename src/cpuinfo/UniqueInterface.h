#pragma once
// Owner of one reference to a COM interface held as a plain address, released through
// slot 2.
#include <cstdint>

#include "cpuinfo/InterfaceCall.h"
#include "win/UniqueResource.h"

inline void ReleaseHeldInterface(std::uintptr_t pointer) { ReleaseInterface(pointer); }
using UniqueInterface = UniqueResource<NullInvalidTraits<std::uintptr_t, ReleaseHeldInterface>>;
