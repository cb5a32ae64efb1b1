#include "job/publish/ArchiveBytes.h"

#include <windows.h>

#include <algorithm>

#include "text/PathText.h"

namespace {

constexpr std::size_t kBufferBytes = 256 * 1024;

bool Fill(ArchiveBytes& archive, std::uint64_t offset, std::size_t count) {
    const std::size_t wanted = static_cast<std::size_t>(
        std::min<std::uint64_t>(std::max(count, kBufferBytes), archive.size - offset));
    archive.buffer.resize(wanted);
    LARGE_INTEGER at{};
    at.QuadPart = static_cast<LONGLONG>(offset);
    if (!SetFilePointerEx(archive.file.get(), at, nullptr, FILE_BEGIN)) return false;
    std::size_t done = 0;
    while (done < wanted) {
        DWORD read = 0;
        const DWORD ask = static_cast<DWORD>(std::min<std::size_t>(wanted - done, 1u << 30));
        if (!ReadFile(archive.file.get(), archive.buffer.data() + done, ask, &read, nullptr) || read == 0) return false;
        done += read;
    }
    archive.bufferStart = offset;
    return true;
}

}  // namespace

std::optional<ArchiveBytes> OpenArchiveBytes(const WideText& path) {
    ArchiveBytes archive;
    archive.file.reset(CreateFileW(WidePathForCall(path).Data(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                   FILE_FLAG_SEQUENTIAL_SCAN, nullptr));
    LARGE_INTEGER size{};
    if (!archive.file || !GetFileSizeEx(archive.file.get(), &size)) return std::nullopt;
    archive.size = static_cast<std::uint64_t>(size.QuadPart);
    return archive;
}

std::optional<std::span<const std::uint8_t>> BytesAt(ArchiveBytes& archive, std::uint64_t offset, std::size_t count) {
    if (offset > archive.size || count > archive.size - offset) return std::nullopt;
    const bool held = offset >= archive.bufferStart && offset - archive.bufferStart + count <= archive.buffer.size();
    if (!held && !Fill(archive, offset, count)) {
        archive.buffer.clear();
        return std::nullopt;
    }
    return std::span<const std::uint8_t>(archive.buffer).subspan(static_cast<std::size_t>(offset - archive.bufferStart),
                                                                 count);
}
