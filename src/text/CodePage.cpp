#include "text/CodePage.h"

#include <windows.h>

#include <string_view>

WideText TextToWide(const Text& text) {
    if (text.Empty()) return {};
    // With length -1 the count includes the terminating NUL, which WideText then drops.
    const int units = MultiByteToWideChar(kCodePageGbk, 0, text.CStr(), -1, nullptr, 0);
    if (units <= 0) return {};
    std::wstring block(static_cast<std::size_t>(units), L'\0');
    if (MultiByteToWideChar(kCodePageGbk, 0, text.CStr(), -1, block.data(), units) <= 0) return {};
    return WideText{std::move(block)};
}

Text WideToText(const WideText& wide, unsigned codePage) {
    if (wide.Empty()) return {};
    const int bytes = WideCharToMultiByte(codePage, 0, wide.CStr(), -1, nullptr, 0, nullptr, nullptr);
    if (bytes <= 0) return {};
    std::string block(static_cast<std::size_t>(bytes), '\0');
    WideCharToMultiByte(codePage, 0, wide.CStr(), -1, block.data(), bytes, nullptr, nullptr);
    return Text(std::move(block));  // cut at the first NUL: the converted bytes only
}

namespace {
// UTF-16 to UTF-8; with WC_ERR_INVALID_CHARS absent for a lone
// surrogate, without it such a unit becomes U+FFFD.
std::optional<Bytes> Utf8Of(const WideText& wide, DWORD flags) {
    const std::wstring& units = wide.units;
    if (units.empty()) return Bytes{};
    if (units.size() > static_cast<std::size_t>(MAXINT)) return std::nullopt;
    const int size = static_cast<int>(units.size());
    const int bytes = WideCharToMultiByte(kCodePageUtf8, flags, units.data(), size, nullptr, 0, nullptr, nullptr);
    if (bytes <= 0) return std::nullopt;
    Bytes utf8;
    utf8.data.assign(static_cast<std::size_t>(bytes), 0);
    if (WideCharToMultiByte(kCodePageUtf8, flags, units.data(), size, reinterpret_cast<char*>(utf8.data.data()),
                            bytes, nullptr, nullptr) <= 0)
        return std::nullopt;
    return utf8;
}
}  // namespace


Bytes WideToUtf8(const WideText& wide) { return Utf8Of(wide, 0).value_or(Bytes{}); }

std::optional<Bytes> WideToUtf8Exactly(const WideText& wide) { return Utf8Of(wide, WC_ERR_INVALID_CHARS); }

WideText CodePageToWide(const Bytes& text, unsigned codePage) {
    if (text.Empty() || text.Size() > static_cast<std::size_t>(MAXINT)) return {};
    const auto* bytes = reinterpret_cast<const char*>(text.data.data());
    const int size = static_cast<int>(text.Size());
    const int units = MultiByteToWideChar(codePage, 0, bytes, size, nullptr, 0);
    if (units <= 0) return {};
    WideText wide;
    wide.units.assign(static_cast<std::size_t>(units), L'\0');
    if (MultiByteToWideChar(codePage, 0, bytes, size, wide.units.data(), units) <= 0) return {};
    return wide;
}

unsigned SystemCodePage() { return GetACP(); }

WideText Utf8ToWide(const Bytes& utf8) { return CodePageToWide(utf8, kCodePageUtf8); }

WideText Utf16BytesToWide(const Bytes& utf16, bool bigEndian) {
    WideText wide;
    wide.units.reserve(utf16.Size() / 2);
    for (std::size_t pos = 0; pos + 1 < utf16.Size(); pos += 2) {
        const unsigned first = utf16.data[pos];
        const unsigned second = utf16.data[pos + 1];
        wide.units.push_back(static_cast<wchar_t>(bigEndian ? first << 8 | second : second << 8 | first));
    }
    return wide;
}

Bytes WideToUtf16LeBytes(const WideText& wide) {
    Bytes bytes;
    bytes.data.reserve(wide.units.size() * 2);
    for (const wchar_t unit : wide.units) {
        bytes.data.push_back(static_cast<std::uint8_t>(unit & 0xFF));
        bytes.data.push_back(static_cast<std::uint8_t>(unit >> 8));
    }
    return bytes;
}
