#pragma once
#include <string_view>

// True when a and b are the same as Windows compares file names and registry keys: unit by
// unit, ignoring case as the system's upper-case table maps it (CompareStringOrdinal with
// bIgnoreCase), not the user's language's rules: "i" and "I" match on a Turkish system too.
bool SameIgnoringCase(std::wstring_view a, std::wstring_view b);
