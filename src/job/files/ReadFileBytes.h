#pragma once
#include <optional>

#include "text/Text.h"

// A whole file's bytes; absent when it cannot be opened or read. Shared for reading like
// the platform's INI reader opens a file, so an editor holding it open does not make it
// unreadable.
std::optional<Bytes> ReadFileBytes(const WideText& path);
