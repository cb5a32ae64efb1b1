#include "rarrecorder/RecordedArchive.h"

#include <windows.h>

#include <bcrypt.h>

#include <cstdint>
#include <vector>

#include "unixrun/Utf8.h"
#include "win/UniqueCryptHandles.h"

namespace {

std::string Vint(std::uint64_t value) {
    std::string bytes;
    do {
        const auto low = static_cast<char>(value & 0x7F);
        value >>= 7;
        bytes += static_cast<char>(low | (value ? 0x80 : 0));
    } while (value);
    return bytes;
}

std::uint32_t Crc32(const std::string& bytes) {
    std::uint32_t crc = 0xFFFFFFFF;
    for (const char c : bytes) {
        crc ^= static_cast<unsigned char>(c);
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1)));
    }
    return ~crc;
}

std::string Le32(std::uint32_t value) {
    std::string bytes;
    for (int i = 0; i < 4; ++i) bytes += static_cast<char>(value >> (8 * i));
    return bytes;
}

// A header: CRC32 of the size and everything after it, the size, then type, flags, the data
// area's size when there is one, and the type's fields.
std::string Header(std::uint64_t type, const std::string& fields, std::uint64_t dataSize = 0) {
    const std::string body = Vint(type) + Vint(dataSize ? 0x02 : 0) + (dataSize ? Vint(dataSize) : "") + fields;
    const std::string sized = Vint(body.size()) + body;
    return Le32(Crc32(sized)) + sized;
}

// The key of -hp: PBKDF2-HMAC-SHA256 of the password, 2^15 iterations, for AES-256; each
// header then CBC-encrypted under an initial value of its own before it, padded with zeros
// to 16 bytes. CBC is chained here over single blocks (ECB), one call per block.
struct HeaderCipher {
    UniqueAlgorithm aes;
    UniqueCryptKey key;
    unsigned ivCount = 0;
};
constexpr unsigned kLog2Count = 15;
const std::string kSalt = "recorder's salt!";  // 16 bytes

bool MakeCipher(HeaderCipher& cipher, const std::wstring& password) {
    std::string secret = Utf8FromWide(password.substr(0, 127));
    std::string salt = kSalt;
    UniqueAlgorithm hmac;
    if (!BCRYPT_SUCCESS(BCryptOpenAlgorithmProvider(hmac.put(), BCRYPT_SHA256_ALGORITHM, nullptr, BCRYPT_ALG_HANDLE_HMAC_FLAG)))
        return false;
    unsigned char derived[32];
    const bool made = BCRYPT_SUCCESS(BCryptDeriveKeyPBKDF2(
        hmac.get(), reinterpret_cast<PUCHAR>(secret.data()), static_cast<ULONG>(secret.size()),
        reinterpret_cast<PUCHAR>(salt.data()), 16, ULONGLONG{1} << kLog2Count, derived, 32, 0));
    wchar_t mode[] = BCRYPT_CHAIN_MODE_ECB;
    return made && BCRYPT_SUCCESS(BCryptOpenAlgorithmProvider(cipher.aes.put(), BCRYPT_AES_ALGORITHM, nullptr, 0)) &&
           BCRYPT_SUCCESS(BCryptSetProperty(cipher.aes.get(), BCRYPT_CHAINING_MODE, reinterpret_cast<PUCHAR>(mode),
                                            sizeof mode, 0)) &&
           BCRYPT_SUCCESS(BCryptGenerateSymmetricKey(cipher.aes.get(), cipher.key.put(), nullptr, 0, derived, 32, 0));
}

std::string Encrypted(HeaderCipher& cipher, std::string header) {
    std::string iv(16, '\0');
    for (std::size_t i = 0; i < iv.size(); ++i) iv[i] = static_cast<char>(0x40 + i + 16 * cipher.ivCount);
    ++cipher.ivCount;
    header.resize((header.size() + 15) / 16 * 16, '\0');
    std::string out = iv;
    std::string previous = iv;
    for (std::size_t at = 0; at < header.size(); at += 16) {
        std::string block = header.substr(at, 16);
        for (std::size_t i = 0; i < 16; ++i) block[i] = static_cast<char>(block[i] ^ previous[i]);
        std::string encrypted(16, '\0');
        ULONG written = 0;
        BCryptEncrypt(cipher.key.get(), reinterpret_cast<PUCHAR>(block.data()), 16, nullptr, nullptr, 0,
                      reinterpret_cast<PUCHAR>(encrypted.data()), 16, &written, 0);
        out += encrypted;
        previous = encrypted;
    }
    return out;
}

const std::string kContent = "recorded by the stand-in archiver\r\n";

// The archive's headers and data in order; `cut` stops in the file's data area.
std::string Archive(const std::wstring& password, unsigned number, unsigned count, bool cut) {
    HeaderCipher cipher;
    const bool encrypted = !password.empty();
    if (encrypted && !MakeCipher(cipher, password)) return {};
    const auto put = [&](const std::string& header) { return encrypted ? Encrypted(cipher, header) : header; };
    std::string archive("Rar!\x1a\x07\x01\x00", 8);
    // Archive encryption: version 0 (AES-256), no password check, the count, the salt.
    if (encrypted) archive += Header(4, Vint(0) + Vint(0) + static_cast<char>(kLog2Count) + kSalt);
    // Main archive header: a volume (0x01), numbered from the second on (0x02).
    const std::uint64_t archiveFlags = count ? (number > 1 ? 0x03 : 0x01) : 0;
    archive += put(Header(1, Vint(archiveFlags) + (number > 1 ? Vint(number - 1) : "")));
    // A file: flags, unpacked size, attributes, compression (stored), host (Windows), name.
    const std::string name = "recorded.txt";
    const std::string file = Vint(0) + Vint(kContent.size()) + Vint(0x20) + Vint(0) + Vint(0) + Vint(name.size()) + name;
    archive += put(Header(2, file, kContent.size()));
    if (cut) return archive + kContent.substr(0, kContent.size() / 2);
    archive += kContent;
    // End of archive: another volume follows (0x01) but after the last.
    archive += put(Header(5, Vint(count && number < count ? 0x01 : 0)));
    return archive;
}

}  // namespace

std::string RecordedArchive(const std::wstring& password, unsigned number, unsigned count) {
    return Archive(password, number, count, false);
}

std::string StartOfRecordedArchive(const std::wstring& password) { return Archive(password, 1, 0, true); }
