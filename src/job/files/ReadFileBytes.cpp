#include "job/files/ReadFileBytes.h"

#include <windows.h>

#include <cstdint>

#include "text/PathText.h"
#include "win/UniqueHandle.h"

std::optional<Bytes> ReadFileBytes(const WideText& path) {
    UniqueFileHandle file(CreateFileW(WidePathForCall(path).Data(), GENERIC_READ,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                      FILE_ATTRIBUTE_NORMAL, nullptr));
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
