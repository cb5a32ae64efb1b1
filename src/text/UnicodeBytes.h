#pragma once
// Unicode text stored as bytes (a file's content, without its byte-order mark) to UTF-16
// code units, without a terminating NUL unit.
#include <windows.h>

#include <cstddef>

#include "text/CodePage.h"
#include "text/Text.h"

// Malformed UTF-8 becomes U+FFFD (the platform's answer since Vista, and Wine's), which
// no code page 936 text can hold: a value that carried one never passes for another.
inline WideText Utf8ToWide(const Bytes& utf8) {
    if (utf8.Empty() || utf8.Size() > static_cast<std::size_t>(MAXINT)) return {};
    const auto* bytes = reinterpret_cast<const char*>(utf8.data.data());
    const int size = static_cast<int>(utf8.Size());
    const int units = MultiByteToWideChar(kCodePageUtf8, 0, bytes, size, nullptr, 0);
    if (units <= 0) return {};
    WideText wide;
    wide.units.assign(static_cast<std::size_t>(units), L'\0');
    if (MultiByteToWideChar(kCodePageUtf8, 0, bytes, size, wide.units.data(), units) <= 0) return {};
    return wide;
}

// Pairs of bytes, low byte first unless bigEndian. An odd last byte cannot be a character
// and is dropped.
inline WideText Utf16ToWide(const Bytes& utf16, bool bigEndian) {
    WideText wide;
    wide.units.reserve(utf16.Size() / 2);
    for (std::size_t pos = 0; pos + 1 < utf16.Size(); pos += 2) {
        const unsigned first = utf16.data[pos];
        const unsigned second = utf16.data[pos + 1];
        wide.units.push_back(static_cast<wchar_t>(bigEndian ? first << 8 | second : second << 8 | first));
    }
    return wide;
}
