#pragma once
#include <cstdint>
#include <span>

// True when a fast compressor (deflate at level 1) makes the bytes at least 3 % smaller.
// Below that the archiver gains next to nothing on such data at many times the cost:
// the threshold told docx and pdf (which shrink) from videos and random data (which do not)
// where a count of distinct byte values did not. Too few bytes to judge (under 4 KB) count
// as shrinking, so that the archiver decides as it always did.
bool Shrinks(std::span<const std::uint8_t> sample);
