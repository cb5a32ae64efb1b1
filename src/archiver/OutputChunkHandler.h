#pragma once
#include <cstdint>

#include "text/Text.h"

// The chunk handler of the item packing: the archiver's output is not looked at, and the
// answer 0 keeps the runner reading until the archiver has finished.
std::int32_t OutputChunkHandler(const Text& chunk);
