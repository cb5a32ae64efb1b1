#include "job/files/ReadFileBytes.h"

#include <windows.h>

#include <cstdint>

#include "text/PathText.h"
#include "win/UniqueHandle.h"

namespace {

constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

std::optional<Bytes> ReadWhole(const UniqueFileHandle& file) {
    if (!file) return std::nullopt;
    Bytes content;
    std::uint8_t block[4096];
    for (;;) {
        DWORD got = 0;
        if (!ReadFile(file.get(), block, sizeof block, &got, nullptr)) return std::nullopt;
        if (got == 0) return content;
        content.data.insert(content.data.end(), block, block + got);
    }
}

}  // namespace

std::optional<Bytes> ReadFileBytes(const Text& path) {
    return ReadWhole(UniqueFileHandle(
        CreateFileA(path.CStr(), GENERIC_READ, kShareAll, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr)));
}

std::optional<Bytes> ReadFileBytes(const WideText& path) {
    return ReadWhole(UniqueFileHandle(CreateFileW(WidePathForCall(path).Data(), GENERIC_READ, kShareAll, nullptr,
                                                  OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr)));
}
