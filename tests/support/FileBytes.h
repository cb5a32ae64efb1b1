#pragma once
// File contents in tests are Bytes, as the program's own: written as string literals (which
// may hold any byte, a zero byte too), joined, searched, and shown readably when an
// assertion fails.
#include <cstdio>
#include <ostream>
#include <string>
#include <string_view>

#include "text/Text.h"
#include "unixrun/Utf8.h"

// The literal's bytes, every one of them (a literal with a zero byte inside is given with
// its length: BytesOf(std::string_view("a\0b", 3))).
inline Bytes BytesOf(std::string_view bytes) { return Bytes{{bytes.begin(), bytes.end()}}; }
// The bytes as characters, to search or cut them as text.
inline std::string_view ViewOf(const Bytes& bytes) {
    return {reinterpret_cast<const char*>(bytes.data.data()), bytes.data.size()};
}
inline std::string StringOf(const Bytes& bytes) { return std::string(ViewOf(bytes)); }
inline Bytes operator+(Bytes first, const Bytes& second) {
    first.data.insert(first.data.end(), second.data.begin(), second.data.end());
    return first;
}

// GoogleTest shows a value through these: bytes as an escaped string (the first few hundred,
// and how many there are), text as UTF-8.
inline void PrintTo(const Bytes& bytes, std::ostream* out) {
    // Megabytes of a file would bury the message; the start tells the difference in practice.
    constexpr std::size_t kShown = 400;
    *out << bytes.Size() << " bytes \"";
    const std::string_view view = ViewOf(bytes);
    for (const char c : view.substr(0, kShown)) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            *out << '\\' << c;
        } else if (byte >= 0x20 && byte < 0x7F) {
            *out << c;
        } else {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
            *out << escaped;
        }
    }
    *out << (view.size() > kShown ? "\"..." : "\"");
}

inline void PrintTo(const WideText& text, std::ostream* out) { *out << "L\"" << Utf8FromWide(text.units) << '"'; }
