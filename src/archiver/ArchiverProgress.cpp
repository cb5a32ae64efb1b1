#include "archiver/ArchiverProgress.h"

#include <cstddef>
#include <utility>

#include "text/Digits.h"

namespace {

constexpr std::uint8_t kBackspace = '\b';
constexpr std::size_t kFieldSize = 4;  // "%3d%"

// The field after a backspace: blanks, then one to three digits, then '%', 100 at most.
std::optional<int> ReadField(const std::vector<std::uint8_t>& bytes, std::size_t at) {
    std::size_t i = at;
    const std::size_t end = at + kFieldSize - 1;
    while (i < end && bytes[i] == ' ') ++i;
    if (i == end) return std::nullopt;
    int value = 0;
    for (; i < end; ++i) {
        if (!IsDecimalDigit(bytes[i])) return std::nullopt;
        value = value * 10 + (bytes[i] - '0');
    }
    if (bytes[end] != '%' || value > 100) return std::nullopt;
    return value;
}

}  // namespace

std::optional<int> ArchiverProgress::Read(const Bytes& chunk) {
    // No lead or trail byte of code page 936 is a backspace, so one always starts a field.
    std::vector<std::uint8_t> bytes = std::move(pending_);
    bytes.insert(bytes.end(), chunk.data.begin(), chunk.data.end());
    pending_.clear();
    std::optional<int> last;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] != kBackspace) continue;
        const std::size_t field = i + 1;
        if (field < bytes.size() && bytes[field] == kBackspace) continue;
        if (bytes.size() - field < kFieldSize) {
            pending_.assign(bytes.begin() + static_cast<std::ptrdiff_t>(i), bytes.end());
            break;
        }
        if (const std::optional<int> value = ReadField(bytes, field)) last = value;
    }
    return last;
}
