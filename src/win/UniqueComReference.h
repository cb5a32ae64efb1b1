#pragma once
// Owner of one reference to a COM object, given back once.
#include "win/UniqueResource.h"

template <typename Interface>
void ReleaseOwnReference(Interface* object) {
    object->Release();
}
template <typename Interface>
using UniqueComReference = UniqueResource<NullInvalidTraits<Interface*, ReleaseOwnReference<Interface>>>;
