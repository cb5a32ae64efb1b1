#include "job/files/AttemptTag.h"

#include <windows.h>

#include <cwchar>
#include <iterator>

WideText AttemptTag() {
    LARGE_INTEGER counter{};
    QueryPerformanceCounter(&counter);
    wchar_t tag[40] = {};
    std::swprintf(tag, std::size(tag), L"%lx-%llx", GetCurrentProcessId(),
                  static_cast<unsigned long long>(counter.QuadPart));
    return WideText{tag};
}
