#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "text/Text.h"

// The bytes the decision about one file is made on: 128 KB in eight pieces of 16 KB, one from
// the middle of each eighth of the file (the whole file when it is no larger), so that the
// sample weighs each part of the file by its size. A program's code ahead of an installer's
// packed payload, or the header of a video, then counts for what it is; a sample that began
// at the start would let it decide for the whole file. Absent when the file cannot be read;
// a file that another program is writing is read as it is.
std::optional<std::vector<std::uint8_t>> ReadFileSample(const WideText& path, std::uint64_t size);
