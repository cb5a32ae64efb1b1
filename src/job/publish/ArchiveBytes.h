#pragma once
// Reads an archive's headers where they lie, through a buffer: a header of a small file is a
// few dozen bytes, and a whole archive of 200,000 files is read with a call per buffer, not
// per header, while a data area of any size between two headers is only skipped.
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "text/Text.h"
#include "win/UniqueHandle.h"

struct ArchiveBytes {
    UniqueFileHandle file;
    std::uint64_t size = 0;
    std::vector<std::uint8_t> buffer;
    std::uint64_t bufferStart = 0;
};

// Opens the file for reading (sharing reads only: nothing may change it while it is read).
std::optional<ArchiveBytes> OpenArchiveBytes(const WideText& path);

// The count bytes from offset, valid until the next call; absent when the file ends before
// them or cannot be read.
std::optional<std::span<const std::uint8_t>> BytesAt(ArchiveBytes& archive, std::uint64_t offset, std::size_t count);
