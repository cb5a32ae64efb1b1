#pragma once
// The blocks of a RAR 5 archive, as its maker documents them ("RAR 5.0 archive format") and
// as the archiver writes them: after the 8-byte signature, block after block, each a header
// (CRC32, size, type, flags, the sizes of its extra and data areas, fields of its type) and
// then its data area. Only headers are read here; a data area is only skipped by its size.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

inline constexpr std::array<std::uint8_t, 8> kRar5Signature{'R', 'a', 'r', '!', 0x1A, 0x07, 0x01, 0x00};

// The block types a whole archive holds: the main archive header first (after the archive
// encryption header, with encrypted headers), files, service blocks (the comment "CMT", the
// recovery record "RR", the quick-open copy of the headers "QO"), the end of the archive last.
enum class BlockType : std::uint64_t { Main = 1, File = 2, Service = 3, Encryption = 4, End = 5 };

// The archiver never writes a longer header; a longer size is a damaged one.
inline constexpr std::uint64_t kMostHeaderBytes = 2 * 1024 * 1024;

// A variable-length integer: 7 bits a byte, the lowest first, the high bit set on every byte
// but the last.
struct Vint {
    std::uint64_t value = 0;
    std::size_t length = 0;  // the bytes it takes
};
// Absent when the bytes end before its last byte, or it holds more than 64 bits.
std::optional<Vint> ReadVint(std::span<const std::uint8_t> bytes);

// How many bytes the header starting at bytes takes, CRC32 and size field included: enough
// of a header to know how much more to read. Absent when the size field is cut, or the size
// is more than kMostHeaderBytes or too small for a type and flags.
std::optional<std::size_t> HeaderLength(std::span<const std::uint8_t> bytes);

// A header read whole, its CRC32 right.
struct BlockHeader {
    std::uint64_t type = 0;
    std::uint64_t flags = 0;
    std::uint64_t dataSize = 0;  // the data area after the header; 0 without one
    std::size_t length = 0;      // the bytes the header takes (HeaderLength)
    // The fields of the block's own type: between the general fields and the extra area.
    std::size_t fieldsStart = 0;
    std::size_t fieldsEnd = 0;
};
// The header at the start of bytes (which may go on past it). Absent when the bytes end
// inside it, its CRC32 is wrong, or its fields run past its size.
std::optional<BlockHeader> ReadBlockHeader(std::span<const std::uint8_t> bytes);

// The main archive header's fields: whether the archive is a volume, and which (the first has
// no number field: 0).
struct MainFields {
    bool volume = false;
    std::uint64_t volumeNumber = 0;
};
std::optional<MainFields> ReadMainFields(std::span<const std::uint8_t> header, const BlockHeader& block);

// The end of archive's field: whether a volume follows this one.
std::optional<bool> ReadMoreVolumes(std::span<const std::uint8_t> header, const BlockHeader& block);

// The archive encryption header's fields: the key derivation's salt and count (log2).
struct EncryptionFields {
    std::array<std::uint8_t, 16> salt{};
    unsigned log2Count = 0;
};
// Absent for an encryption the format does not define (version other than 0, AES-256) or a
// count above the format's 24.
std::optional<EncryptionFields> ReadEncryptionFields(std::span<const std::uint8_t> header, const BlockHeader& block);
