#pragma once
// Owners of the system's cryptography handles: an algorithm provider is given back with
// BCryptCloseAlgorithmProvider, a key with BCryptDestroyKey, never CloseHandle.
#include <windows.h>

#include <bcrypt.h>

#include "win/UniqueResource.h"

inline void CloseAlgorithm(BCRYPT_ALG_HANDLE algorithm) { BCryptCloseAlgorithmProvider(algorithm, 0); }
inline void DestroyKey(BCRYPT_KEY_HANDLE key) { BCryptDestroyKey(key); }

using UniqueAlgorithm = UniqueResource<NullInvalidTraits<BCRYPT_ALG_HANDLE, CloseAlgorithm>>;
using UniqueCryptKey = UniqueResource<NullInvalidTraits<BCRYPT_KEY_HANDLE, DestroyKey>>;
