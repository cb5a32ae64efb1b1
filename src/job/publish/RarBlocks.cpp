/*
 * Parses RAR 5 headers from bytes already in memory, answering absent for malformed or cut input.
 * HeaderLength tells how many bytes a header needs, ReadBlockHeader checks it and records where
 * its type's own fields lie, and the type-specific readers then walk just that range. Those
 * readers do not check the block type or the CRC32 themselves, so they rely on a BlockHeader that
 * came from ReadBlockHeader.
 */
#include "job/publish/RarBlocks.h"

#include <zlib.h>

#include <algorithm>

namespace {

// The same bits mean different things in different fields: the first two belong to the general
// flags of every header, the next two to the main header's own flags, then one each to the end and
// encryption headers.
constexpr std::uint64_t kHasExtraArea = 0x0001;
constexpr std::uint64_t kHasDataArea = 0x0002;
constexpr std::uint64_t kArchiveIsVolume = 0x0001;
constexpr std::uint64_t kHasVolumeNumber = 0x0002;
constexpr std::uint64_t kNotLastVolume = 0x0001;
constexpr std::uint64_t kHasPasswordCheck = 0x0001;
constexpr unsigned kMostLog2Count = 24;
// CRC32 and at least one byte of size; the size's field takes at most three bytes.
constexpr std::size_t kCrcBytes = 4;
// Three bytes carry 21 bits, so the largest size that can be read is 2,097,151.
constexpr std::size_t kMostSizeBytes = 3;

std::uint32_t LittleEndian32(std::span<const std::uint8_t> bytes) {
    return std::uint32_t{bytes[0]} | std::uint32_t{bytes[1]} << 8 | std::uint32_t{bytes[2]} << 16 |
           std::uint32_t{bytes[3]} << 24;
}

// Reads vints one after another within [at, end) of a header.
struct FieldReader {
    // Both at and end are offsets from the start of bytes, not of the remaining part. A failed
    // read leaves at where it was.
    std::span<const std::uint8_t> bytes;
    std::size_t at = 0;
    std::size_t end = 0;

    std::optional<std::uint64_t> Next() {
        if (at >= end) return std::nullopt;
        const std::optional<Vint> vint = ReadVint(bytes.subspan(at, end - at));
        if (!vint) return std::nullopt;
        at += vint->length;
        return vint->value;
    }
};

// The header passed here must start at the same byte as the one given to ReadBlockHeader, because
// the block's offsets count from there.
FieldReader FieldsOf(std::span<const std::uint8_t> header, const BlockHeader& block) {
    return FieldReader{header, block.fieldsStart, block.fieldsEnd};
}

}  // namespace

// For example, 0x96 0x01 gives 0x16 + (1 << 7) = 150 with length 2. Bytes after the last one are
// ignored, so the caller advances by length.
std::optional<Vint> ReadVint(std::span<const std::uint8_t> bytes) {
    Vint vint;
    for (std::size_t i = 0; i < bytes.size() && i < 10; ++i) {
        const std::uint64_t low = bytes[i] & 0x7F;
        // The tenth byte carries the 64th bit only.
        if (i == 9 && low > 1) return std::nullopt;
        vint.value |= low << (7 * i);
        if (!(bytes[i] & 0x80)) {
            vint.length = i + 1;
            return vint;
        }
    }
    return std::nullopt;
}

std::optional<std::size_t> HeaderLength(std::span<const std::uint8_t> bytes) {
    if (bytes.size() <= kCrcBytes) return std::nullopt;
    const std::span<const std::uint8_t> sizeField = bytes.subspan(kCrcBytes);
    const std::optional<Vint> size = ReadVint(sizeField.first(std::min(sizeField.size(), kMostSizeBytes)));
    // Type and flags take at least one byte each, hence the minimum of 2.
    if (!size || size->value < 2 || size->value > kMostHeaderBytes) return std::nullopt;
    // The size counts only what follows its own field: a size of 150 in a two-byte field makes a
    // header of 4 + 2 + 150 = 156 bytes.
    return kCrcBytes + size->length + static_cast<std::size_t>(size->value);
}

std::optional<BlockHeader> ReadBlockHeader(std::span<const std::uint8_t> bytes) {
    const std::optional<std::size_t> length = HeaderLength(bytes);
    if (!length || *length > bytes.size()) return std::nullopt;
    const std::span<const std::uint8_t> header = bytes.first(*length);
    const std::span<const std::uint8_t> covered = header.subspan(kCrcBytes);
    // The checksum covers everything from the size field to the end of the extra area, but not the
    // data area.
    if (crc32(0, covered.data(), static_cast<uInt>(covered.size())) != LittleEndian32(header)) return std::nullopt;
    BlockHeader block;
    block.length = *length;
    // The size can be read again without a test, since HeaderLength has already read it from these
    // same bytes.
    FieldReader fields{header, kCrcBytes + ReadVint(covered)->length, *length};
    const std::optional<std::uint64_t> type = fields.Next();
    const std::optional<std::uint64_t> flags = fields.Next();
    if (!type || !flags) return std::nullopt;
    block.type = *type;
    block.flags = *flags;
    std::uint64_t extraSize = 0;
    if (block.flags & kHasExtraArea) {
        const std::optional<std::uint64_t> extra = fields.Next();
        if (!extra) return std::nullopt;
        extraSize = *extra;
    }
    if (block.flags & kHasDataArea) {
        const std::optional<std::uint64_t> data = fields.Next();
        if (!data) return std::nullopt;
        block.dataSize = *data;
    }
    // The reader never moves past the header's length, so the subtraction cannot wrap. With a
    // length of 40, general fields ending at 12 and an extra area of 10, the type's own fields
    // span 12 to 30.
    if (extraSize > *length - fields.at) return std::nullopt;
    block.fieldsStart = fields.at;
    block.fieldsEnd = *length - static_cast<std::size_t>(extraSize);
    return block;
}

std::optional<MainFields> ReadMainFields(std::span<const std::uint8_t> header, const BlockHeader& block) {
    FieldReader fields = FieldsOf(header, block);
    const std::optional<std::uint64_t> flags = fields.Next();
    if (!flags) return std::nullopt;
    MainFields main;
    main.volume = (*flags & kArchiveIsVolume) != 0;
    if (*flags & kHasVolumeNumber) {
        const std::optional<std::uint64_t> number = fields.Next();
        if (!number) return std::nullopt;
        main.volumeNumber = *number;
    }
    return main;
}

std::optional<bool> ReadMoreVolumes(std::span<const std::uint8_t> header, const BlockHeader& block) {
    FieldReader fields = FieldsOf(header, block);
    const std::optional<std::uint64_t> flags = fields.Next();
    if (!flags) return std::nullopt;
    return (*flags & kNotLastVolume) != 0;
}

std::optional<EncryptionFields> ReadEncryptionFields(std::span<const std::uint8_t> header, const BlockHeader& block) {
    FieldReader fields = FieldsOf(header, block);
    const std::optional<std::uint64_t> version = fields.Next();
    const std::optional<std::uint64_t> flags = fields.Next();
    if (!version || *version != 0 || !flags) return std::nullopt;
    EncryptionFields encryption;
    const std::size_t checkBytes = (*flags & kHasPasswordCheck) ? 12 : 0;
    // One byte of count and 16 of salt need 17 bytes, or 29 when the 12 bytes of password check
    // follow. The check is required to be present but is not read.
    if (fields.end - fields.at < 1 + encryption.salt.size() + checkBytes) return std::nullopt;
    encryption.log2Count = header[fields.at];
    // The count is an exponent, so this bound limits the key derivation to 2^24, or 16,777,216,
    // iterations.
    if (encryption.log2Count > kMostLog2Count) return std::nullopt;
    for (std::size_t i = 0; i < encryption.salt.size(); ++i) encryption.salt[i] = header[fields.at + 1 + i];
    return encryption;
}
