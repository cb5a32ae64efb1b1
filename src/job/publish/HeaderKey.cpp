#include "job/publish/HeaderKey.h"

#include <windows.h>

#include <bcrypt.h>

#include "text/CodePage.h"

namespace {

constexpr std::size_t kKeyBytes = 32;
constexpr std::size_t kBlockBytes = 16;

UniqueAlgorithm OpenAlgorithm(const wchar_t* name, ULONG flags) {
    UniqueAlgorithm algorithm;
    if (!BCRYPT_SUCCESS(BCryptOpenAlgorithmProvider(algorithm.put(), name, nullptr, flags))) algorithm.reset();
    return algorithm;
}

std::optional<std::array<std::uint8_t, kKeyBytes>> Pbkdf2(const Bytes& password,
                                                          const std::array<std::uint8_t, 16>& salt,
                                                          unsigned log2Count) {
    const UniqueAlgorithm hmac = OpenAlgorithm(BCRYPT_SHA256_ALGORITHM, BCRYPT_ALG_HANDLE_HMAC_FLAG);
    if (!hmac) return std::nullopt;
    std::array<std::uint8_t, kKeyBytes> derived{};
    // bcrypt takes the buffers as writable, though it only reads the password and the salt.
    std::vector<std::uint8_t> secret = password.data;
    std::array<std::uint8_t, 16> saltCopy = salt;
    const NTSTATUS status = BCryptDeriveKeyPBKDF2(hmac.get(), secret.data(), static_cast<ULONG>(secret.size()),
                                                  saltCopy.data(), static_cast<ULONG>(saltCopy.size()),
                                                  ULONGLONG{1} << log2Count, derived.data(),
                                                  static_cast<ULONG>(derived.size()), 0);
    if (!BCRYPT_SUCCESS(status)) return std::nullopt;
    return derived;
}

}  // namespace

Bytes ArchiverPasswordBytes(const WideText& password) {
    return WideToUtf8(WideText{password.units.substr(0, kArchiverPasswordUnits)});
}

bool DeriveHeaderKey(HeaderKey& key, const Bytes& password, const std::array<std::uint8_t, 16>& salt,
                     unsigned log2Count) {
    key.key.reset();
    const std::optional<std::array<std::uint8_t, kKeyBytes>> derived = Pbkdf2(password, salt, log2Count);
    if (!derived) return false;
    if (!key.cipher) {
        key.cipher = OpenAlgorithm(BCRYPT_AES_ALGORITHM, 0);
        wchar_t mode[] = BCRYPT_CHAIN_MODE_ECB;
        if (!key.cipher || !BCRYPT_SUCCESS(BCryptSetProperty(key.cipher.get(), BCRYPT_CHAINING_MODE,
                                                             reinterpret_cast<PUCHAR>(mode), sizeof mode, 0))) {
            key.cipher.reset();
            return false;
        }
    }
    std::array<std::uint8_t, kKeyBytes> secret = *derived;
    if (!BCRYPT_SUCCESS(BCryptGenerateSymmetricKey(key.cipher.get(), key.key.put(), nullptr, 0, secret.data(),
                                                   static_cast<ULONG>(secret.size()), 0)))
        key.key.reset();
    key.salt = salt;
    key.log2Count = log2Count;
    return key.key.valid();
}

std::optional<std::vector<std::uint8_t>> DecryptHeader(const HeaderKey& key, std::span<const std::uint8_t> iv,
                                                       std::span<const std::uint8_t> cipher) {
    // Each block alone (ECB), chained here: CBC takes each plain block as the decrypted block
    // XOR the cipher block before it (the initial value before the first). A CBC key of Wine 8
    // keeps its chaining state between calls when it is handed the same initial value again,
    // and decrypts a header read twice into other bytes; single blocks carry no state.
    std::vector<std::uint8_t> plain(cipher.size());
    ULONG written = 0;
    // The call takes its input as writable, but only reads it.
    const NTSTATUS status =
        BCryptDecrypt(key.key.get(), const_cast<PUCHAR>(cipher.data()), static_cast<ULONG>(cipher.size()), nullptr,
                      nullptr, 0, plain.data(), static_cast<ULONG>(plain.size()), &written, 0);
    if (!BCRYPT_SUCCESS(status) || written != plain.size()) return std::nullopt;
    for (std::size_t i = 0; i < plain.size(); ++i) plain[i] ^= i < kBlockBytes ? iv[i] : cipher[i - kBlockBytes];
    return plain;
}
