#include "support/Gbk.h"

#include <windows.h>

#include <cstdio>

namespace {

Bytes Encoded(std::wstring_view wide, UINT codePage) {
    if (wide.empty()) return {};
    const int size =
        WideCharToMultiByte(codePage, 0, wide.data(), static_cast<int>(wide.size()), nullptr, 0, nullptr, nullptr);
    Bytes bytes;
    bytes.data.resize(size > 0 ? size : 0);
    if (size > 0)
        WideCharToMultiByte(codePage, 0, wide.data(), static_cast<int>(wide.size()),
                            reinterpret_cast<char*>(bytes.data.data()), size, nullptr, nullptr);
    return bytes;
}

}  // namespace

std::string Utf8Of(std::wstring_view wide) { return StringOf(Encoded(wide, CP_UTF8)); }

Bytes GbkBytes(std::wstring_view text) { return Encoded(text, 936); }
Bytes CodePageBytes(std::wstring_view text, unsigned codePage) { return Encoded(text, codePage); }
Bytes Utf8(std::wstring_view text) { return Encoded(text, CP_UTF8); }
Bytes Utf8WithMark(std::wstring_view text) { return BytesOf("\xEF\xBB\xBF") + Utf8(text); }

Bytes Utf16WithMark(std::wstring_view text) {
    Bytes bytes = BytesOf("\xFF\xFE");
    for (const wchar_t unit : text) {
        bytes.data.push_back(static_cast<std::uint8_t>(unit & 0xFF));
        bytes.data.push_back(static_cast<std::uint8_t>(unit >> 8));
    }
    return bytes;
}

std::wstring WideOfGbk(const Bytes& bytes) {
    if (bytes.Empty()) return {};
    const char* data = reinterpret_cast<const char*>(bytes.data.data());
    const int count = static_cast<int>(bytes.Size());
    const int units = MultiByteToWideChar(936, 0, data, count, nullptr, 0);
    std::wstring wide(units > 0 ? units : 0, L'\0');
    if (units > 0) MultiByteToWideChar(936, 0, data, count, wide.data(), units);
    return wide;
}

std::string Hex(const Bytes& bytes) {
    std::string out;
    char piece[4];
    for (const std::uint8_t b : bytes.data) {
        std::snprintf(piece, sizeof piece, out.empty() ? "%02X" : " %02X", b);
        out += piece;
    }
    return out;
}
