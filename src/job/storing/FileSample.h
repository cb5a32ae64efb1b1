#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "text/Text.h"

// The bytes the decision about one file is made on: its first 64 KB and 64 KB from its
// middle (the whole file when it is smaller than both together), so that a header or an
// index at the start cannot decide alone. Absent when the file cannot be read; a file that
// another program is writing is read as it is.
std::optional<std::vector<std::uint8_t>> ReadFileSample(const WideText& path, std::uint64_t size);
