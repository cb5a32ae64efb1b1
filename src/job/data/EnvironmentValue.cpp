#include "job/data/EnvironmentValue.h"

#include <windows.h>

#include "win/GrowingBuffer.h"

std::wstring EnvironmentValue(const wchar_t* name) {
    const auto value = FillGrowingBuffer<wchar_t>(MAX_PATH, [&](wchar_t* buffer, std::size_t size) {
        if (size > MAXDWORD) return kBufferFailed;
        const DWORD length = GetEnvironmentVariableW(name, buffer, static_cast<DWORD>(size));
        return length == 0 ? kBufferFailed : std::size_t{length};
    });
    return value.value_or(std::wstring());
}
