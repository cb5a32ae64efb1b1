/*
 * Picks the largest unit that fits at least once and writes the size in it with integer arithmetic
 * alone.
 */
#include "job/report/ByteSize.h"

#include <string>

#include "job/words/Word.h"

namespace {

std::u8string Decimal(std::uint64_t value) {
    const std::string digits = std::to_string(value);
    return std::u8string(digits.begin(), digits.end());
}

}  // namespace

std::u8string ByteSizeWords(std::uint64_t bytes, Language language) {
    constexpr std::uint64_t kKb = 1024;
    if (bytes < kKb) return Decimal(bytes) + Utf8Word(language, IDS_BYTES);
    const char8_t* unit = u8" KB";
    std::uint64_t size = kKb;
    if (bytes >= kKb * kKb * kKb) {
        unit = u8" GB";
        size = kKb * kKb * kKb;
    } else if (bytes >= kKb * kKb) {
        unit = u8" MB";
        size = kKb * kKb;
    }
    // Whole units and remainder are scaled apart, so nothing overflows: 1536 bytes give 10 + 512 *
    // 10 / 1024 = 15 tenths, "1.5 KB".
    const std::uint64_t tenths = bytes / size * 10 + bytes % size * 10 / size;
    return Decimal(tenths / 10) + u8"." + Decimal(tenths % 10) + unit;
}
