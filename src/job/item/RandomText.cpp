#include "job/item/RandomText.h"

#include <windows.h>
#include <bcrypt.h>

#include <climits>
#include <string>
#include <vector>

namespace {

constexpr std::size_t kCharacterCount = std::size(kUnmistakableCharacters) - 1;
static_assert(kCharacterCount == 56);
// The bytes from here on would make the first 256 % 56 characters likelier than the rest.
constexpr unsigned kFairBytes = 256 / kCharacterCount * kCharacterCount;
// One byte in eight is dropped, so 64 rounds of 64 bytes give some 3,500 characters: a text
// of a few dozen that they leave unfilled comes only from a source that is broken.
constexpr int kMostRounds = 64;
constexpr std::size_t kRoundBytes = 64;

}  // namespace

bool SystemRandomBytes(std::span<std::uint8_t> bytes) {
    if (bytes.size() > ULONG_MAX) return false;
    return BCRYPT_SUCCESS(BCryptGenRandom(nullptr, bytes.data(), static_cast<ULONG>(bytes.size()),
                                          BCRYPT_USE_SYSTEM_PREFERRED_RNG));
}

std::optional<WideText> RandomText(std::size_t length, const RandomBytes& source) {
    std::wstring text;
    std::vector<std::uint8_t> bytes(kRoundBytes);
    for (int round = 0; text.size() < length; ++round) {
        if (round == kMostRounds || !source(bytes)) return std::nullopt;
        for (const std::uint8_t byte : bytes) {
            if (text.size() == length) break;
            if (byte < kFairBytes) text.push_back(kUnmistakableCharacters[byte % kCharacterCount]);
        }
    }
    return WideText{text};
}
