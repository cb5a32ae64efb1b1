#pragma once
// The key an archive made with -hp encrypts its headers with, and their decryption. The
// archive encryption header holds a salt and a count; the key is PBKDF2-HMAC-SHA256 of the
// password as UTF-8 with that salt, 2^count iterations, 32 bytes, for AES-256 in CBC mode.
// Every encrypted header is a 16-byte initial value and then the header padded to a whole
// number of 16-byte blocks. The system's own cryptography (bcrypt) does both.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "text/Text.h"
#include "win/UniqueCryptHandles.h"

// The archiver reads at most this many UTF-16 units of a password and drops the rest (so does
// unrar): a longer password locks the archive with its first 127 units.
inline constexpr std::size_t kArchiverPasswordUnits = 127;

// The password as the key derivation takes it: its first kArchiverPasswordUnits units, as UTF-8.
Bytes ArchiverPasswordBytes(const WideText& password);

// One archive's header key, with the salt and count it was derived for, so that the volumes
// of a set, which share them, derive it once.
struct HeaderKey {
    UniqueAlgorithm cipher;
    UniqueCryptKey key;
    std::array<std::uint8_t, 16> salt{};
    unsigned log2Count = 0;
};

// Derives the key, or answers false when the system cannot.
bool DeriveHeaderKey(HeaderKey& key, const Bytes& password, const std::array<std::uint8_t, 16>& salt,
                     unsigned log2Count);

// The blocks decrypted with the key from the initial value (cipher's length a multiple of 16);
// absent when the system refuses.
std::optional<std::vector<std::uint8_t>> DecryptHeader(const HeaderKey& key, std::span<const std::uint8_t> iv,
                                                       std::span<const std::uint8_t> cipher);
