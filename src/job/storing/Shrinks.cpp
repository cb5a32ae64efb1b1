#include "job/storing/Shrinks.h"

#include <zlib.h>

#include <vector>

namespace {
// The compressed size, in hundredths of the sample, from which the sample counts as not shrinking.
constexpr unsigned long kStoredFromPercent = 97;
}  // namespace

bool Shrinks(std::span<const std::uint8_t> sample) {
    if (sample.size() < kFewestBytesToJudge) return true;
    uLongf compressedSize = compressBound(static_cast<uLong>(sample.size()));
    std::vector<Bytef> compressed(compressedSize);
    if (compress2(compressed.data(), &compressedSize, sample.data(), static_cast<uLong>(sample.size()), 1) != Z_OK)
        return true;
    return compressedSize * 100 < sample.size() * kStoredFromPercent;
}
