#include "text/SameIgnoringCase.h"

#include <windows.h>

bool SameIgnoringCase(std::wstring_view a, std::wstring_view b) {
    // Each unit maps to one: names of two lengths never match. The empty view may hold no
    // pointer, which the call would refuse.
    if (a.size() != b.size()) return false;
    if (a.empty()) return true;
    return CompareStringOrdinal(a.data(), static_cast<int>(a.size()), b.data(), static_cast<int>(b.size()), TRUE) ==
           CSTR_EQUAL;
}
