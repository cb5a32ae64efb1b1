#include "job/storing/FileSample.h"

#include <windows.h>

#include "text/PathText.h"
#include "win/UniqueHandle.h"

namespace {

constexpr std::uint64_t kPieces = 8;
constexpr std::uint64_t kPieceBytes = 16 * 1024;

bool ReadAt(HANDLE file, std::uint64_t offset, std::uint8_t* into, DWORD count) {
    OVERLAPPED at{};
    at.Offset = static_cast<DWORD>(offset);
    at.OffsetHigh = static_cast<DWORD>(offset >> 32);
    DWORD read = 0;
    return ReadFile(file, into, count, &read, &at) && read == count;
}

}  // namespace

std::optional<std::vector<std::uint8_t>> ReadFileSample(const WideText& path, std::uint64_t size) {
    const UniqueFileHandle file(CreateFileW(WidePathForCall(path).Data(), GENERIC_READ,
                                            FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                            OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file) return std::nullopt;
    if (size <= kPieces * kPieceBytes) {
        std::vector<std::uint8_t> whole(static_cast<std::size_t>(size));
        if (size != 0 && !ReadAt(file.get(), 0, whole.data(), static_cast<DWORD>(size))) return std::nullopt;
        return whole;
    }
    std::vector<std::uint8_t> sample(kPieces * kPieceBytes);
    const std::uint64_t span = size / kPieces;
    for (std::uint64_t piece = 0; piece < kPieces; ++piece) {
        const std::uint64_t middle = piece * span + span / 2 - kPieceBytes / 2;
        if (!ReadAt(file.get(), middle, sample.data() + piece * kPieceBytes, kPieceBytes)) return std::nullopt;
    }
    return sample;
}
