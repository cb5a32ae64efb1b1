#include "text/CodePage.h"

#include <windows.h>

WideText TextToWide(const Text& text) {
    if (text.Empty()) return {};
    // With length -1 the count includes the terminating NUL, so the block ends in one.
    const int units = MultiByteToWideChar(kCodePageGbk, 0, text.CStr(), -1, nullptr, 0);
    if (units <= 0) return {};
    WideText wide;
    wide.units.assign(static_cast<std::size_t>(units), L'\0');
    if (MultiByteToWideChar(kCodePageGbk, 0, text.CStr(), -1, wide.units.data(), units) <= 0) return {};
    return wide;
}

Text WideToText(const WideText& wide, unsigned codePage) {
    // Only the units before the first NUL count, whether or not one is stored.
    const std::wstring terminated = wide.units.substr(0, wide.units.find(L'\0'));
    if (terminated.empty()) return {};
    const int bytes = WideCharToMultiByte(codePage, 0, terminated.c_str(), -1, nullptr, 0, nullptr, nullptr);
    if (bytes <= 0) return {};
    std::string block(static_cast<std::size_t>(bytes), '\0');
    WideCharToMultiByte(codePage, 0, terminated.c_str(), -1, block.data(), bytes, nullptr, nullptr);
    return Text(std::move(block));  // cut at the first NUL: the converted bytes only
}

Bytes TextToUtf8(const Text& text) {
    const Text utf8 = WideToText(TextToWide(text), kCodePageUtf8);
    return Bytes{{utf8.Bytes().begin(), utf8.Bytes().end()}};
}
