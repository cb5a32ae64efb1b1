#include "win/TableString.h"

std::optional<std::wstring> TableString(HMODULE module, unsigned id, LANGID language) {
    const WORD block = static_cast<WORD>(id / 16 + 1);
    HRSRC found = FindResourceExW(module, reinterpret_cast<LPCWSTR>(RT_STRING), MAKEINTRESOURCEW(block), language);
    if (!found) return std::nullopt;
    HGLOBAL loaded = LoadResource(module, found);
    const auto* units = static_cast<const wchar_t*>(loaded ? LockResource(loaded) : nullptr);
    if (!units) return std::nullopt;
    // Each entry is its length in units, then its units, with no terminating zero.
    const std::size_t size = SizeofResource(module, found) / sizeof(wchar_t);
    std::size_t at = 0;
    for (unsigned entry = 0; entry < id % 16 && at < size; ++entry) at += 1 + static_cast<std::size_t>(units[at]);
    if (at >= size || units[at] == 0 || units[at] > size - at - 1) return std::nullopt;
    return std::wstring(units + at + 1, units[at]);
}
