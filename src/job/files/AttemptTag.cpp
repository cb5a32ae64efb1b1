#include "job/files/AttemptTag.h"

#include <windows.h>

#include <cstdio>
#include <string>

WideText AttemptTag() {
    LARGE_INTEGER counter{};
    QueryPerformanceCounter(&counter);
    char tag[40];
    std::snprintf(tag, sizeof tag, "%lx-%llx", GetCurrentProcessId(), static_cast<unsigned long long>(counter.QuadPart));
    // Hex digits and a hyphen: each byte is its own UTF-16 unit.
    return WideText{std::wstring(tag, tag + std::char_traits<char>::length(tag))};
}
