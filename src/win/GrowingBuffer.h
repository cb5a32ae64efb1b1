#pragma once
// Calls of the form "fill this buffer of n characters" (GetModuleFileName,
// GetCurrentDirectory, GetPrivateProfileString) answer in different ways when the result
// does not fit. This runs such a call with a buffer that grows until the result surely fits.
#include <cstddef>
#include <limits>
#include <optional>
#include <string>

// What a fill call answers: the result's length when it surely fit; kBufferFailed when the
// call failed; any value of size or more when the result may have been cut (the size it
// needs, when the call tells it).
inline constexpr std::size_t kBufferFailed = std::numeric_limits<std::size_t>::max();

// fill(Char* buffer, std::size_t size) -> std::size_t. The buffer starts at `size`
// characters and at least doubles each time; absent when the call fails or the size
// would overflow.
template <typename Char, typename Fill>
std::optional<std::basic_string<Char>> FillGrowingBuffer(std::size_t size, Fill fill) {
    std::basic_string<Char> buffer(size, Char{});
    for (;;) {
        const std::size_t answer = fill(buffer.data(), buffer.size());
        if (answer == kBufferFailed) return std::nullopt;
        if (answer < buffer.size()) {
            buffer.resize(answer);
            return buffer;
        }
        const std::size_t current = buffer.size();
        if (current > std::numeric_limits<std::size_t>::max() / 4 || answer > std::numeric_limits<std::size_t>::max() / 2)
            return std::nullopt;
        buffer.assign(answer >= 2 * current ? answer + 1 : 2 * current, Char{});
    }
}
