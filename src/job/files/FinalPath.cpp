#include "job/files/FinalPath.h"

#include <windows.h>

#include <string>

#include "text/PathText.h"
#include "win/GrowingBuffer.h"
#include "win/UniqueHandle.h"

namespace {

// GetFinalPathNameByHandleW answers a path in the long form; the rest of the program spells
// paths without it.
std::wstring WithoutLongPrefix(std::wstring path) {
    if (path.rfind(L"\\\\?\\UNC\\", 0) == 0) return L"\\" + path.substr(7);
    if (path.rfind(L"\\\\?\\", 0) == 0) return path.substr(4);
    return path;
}

}  // namespace

std::optional<WideText> FinalPathOf(const WideText& path) {
    const UniqueFileHandle handle(CreateFileW(WidePathForCall(path).Data(), FILE_READ_ATTRIBUTES,
                                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                              OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    if (!handle) return std::nullopt;
    const std::optional<std::wstring> final = FillGrowingBuffer<wchar_t>(MAX_PATH, [&](wchar_t* buffer, std::size_t size) {
        if (size > MAXDWORD) return kBufferFailed;
        // The count excludes the terminating zero when the path fits, and is the size needed,
        // zero included, when not: either way a count below the size fit.
        const DWORD count = GetFinalPathNameByHandleW(handle.get(), buffer, static_cast<DWORD>(size),
                                                      FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
        if (count == 0) return kBufferFailed;
        return std::size_t{count};
    });
    if (!final || final->empty()) return std::nullopt;
    return WideText{WithoutLongPrefix(*final)};
}
