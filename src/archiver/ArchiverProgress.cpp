#include "archiver/ArchiverProgress.h"

#include "text/Digits.h"

namespace {

constexpr char kBackspace = '\b';
constexpr std::size_t kFieldSize = 4;  // "%3d%"

// The field after a backspace: blanks, then one to three digits, then '%', 100 at most.
std::optional<int> ReadField(const std::string& bytes, std::size_t at) {
    std::size_t i = at;
    const std::size_t end = at + kFieldSize - 1;
    while (i < end && bytes[i] == ' ') ++i;
    if (i == end) return std::nullopt;
    int value = 0;
    for (; i < end; ++i) {
        if (!IsDecimalDigit(static_cast<unsigned char>(bytes[i]))) return std::nullopt;
        value = value * 10 + (bytes[i] - '0');
    }
    if (bytes[end] != '%' || value > 100) return std::nullopt;
    return value;
}

}  // namespace

std::optional<int> ArchiverProgress::Read(const Text& chunk) {
    // No lead or trail byte of code page 936 is a backspace, so one always starts a field.
    const std::string bytes = pending_ + chunk.Bytes();
    pending_.clear();
    std::optional<int> last;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] != kBackspace) continue;
        const std::size_t field = i + 1;
        if (field < bytes.size() && bytes[field] == kBackspace) continue;
        if (bytes.size() - field < kFieldSize) {
            pending_ = bytes.substr(i);
            break;
        }
        if (const std::optional<int> value = ReadField(bytes, field)) last = value;
    }
    return last;
}
