#pragma once
#include <cstddef>
#include <cstdint>
#include <span>

// Fewer bytes than this tell nothing of a format: a deflate stream's own bookkeeping
// outweighs what it saves, and an empty file shrinks by nothing. A file this small is no
// sample: the decision about its extension is made by the files that can be judged.
inline constexpr std::size_t kFewestBytesToJudge = 4 * 1024;

// True when a fast compressor (deflate at level 1) makes the bytes at least 3 % smaller.
// Below that the archiver gains next to nothing on such data at many times the cost:
// the threshold told docx and pdf (which shrink) from videos and random data (which do not)
// where a count of distinct byte values did not. Too few bytes to judge count as shrinking,
// so that the archiver decides as it always did; the storing decision never asks of them.
bool Shrinks(std::span<const std::uint8_t> sample);
