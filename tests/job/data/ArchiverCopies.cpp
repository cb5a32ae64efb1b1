/*
 * Reads the whole bridge into memory, patches the requested header fields there and writes the
 * result to the given path, so the bridge itself stays unchanged.
 */
#include "job/data/ArchiverCopies.h"

#include <cstring>

#include "support/Files.h"
#include "support/ToolPaths.h"

namespace {

void PutLittleEndian(std::string& bytes, std::size_t at, std::uint32_t value, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) bytes[at + i] = static_cast<char>(value >> (8 * i) & 0xFF);
}

std::uint32_t LittleEndian(const std::string& bytes, std::size_t at) {
    std::uint32_t value = 0;
    // Without the cast to unsigned char, a byte of 0x80 or more could sign-extend and overwrite
    // the higher bits.
    for (std::size_t i = 4; i > 0; --i) value = value << 8 | static_cast<unsigned char>(bytes[at + i - 1]);
    return value;
}

}  // namespace

bool WriteArchiverCopy(const WideText& path, const ArchiverCopy& copy) {
    const std::optional<Bytes> read = ReadWholeFile(RarBridgePath());
    // 0x40 bytes is the least that holds the four-byte PE offset at 0x3C.
    if (!read || read->Size() < 0x40) return false;
    std::optional<std::string> bytes = StringOf(*read);
    // The machine follows the four-byte PE signature; 0x014C is written as 4C 01.
    if (copy.machine) PutLittleEndian(*bytes, LittleEndian(*bytes, 0x3C) + 4, *copy.machine, 2);
    if (copy.major) {
        // VS_FIXEDFILEINFO: its signature, the structure's version, then the file version's
        // high half (major << 16 | minor).
        const std::size_t fixed = bytes->find("\xBD\x04\xEF\xFE");
        if (fixed == std::string::npos) return false;
        // A major of 5 becomes 0x00050000, which also sets the minor to 0.
        PutLittleEndian(*bytes, fixed + 8, *copy.major << 16, 4);
    }
    return WriteWholeFile(path, BytesOf(*bytes));
}
