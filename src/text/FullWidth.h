#pragma once
// A Chinese input method in full-width mode types the ASCII characters as their full-width
// forms (U+FF01-U+FF5E: １２ for 12, ｇ for g, ％ for %), which look the same to the user.
#include <string>
#include <string_view>

// The ASCII character of a full-width form; any other unit as it is.
inline wchar_t HalfWidthOf(wchar_t unit) {
    return unit >= L'\uFF01' && unit <= L'\uFF5E' ? static_cast<wchar_t>(unit - 0xFF01 + 0x21) : unit;
}

// The text with every full-width form as its ASCII character: for a value the program reads
// as a number or a word of ASCII, never for one it takes as written (a password).
inline std::wstring HalfWidthForms(std::wstring_view text) {
    std::wstring half(text);
    for (wchar_t& unit : half) unit = HalfWidthOf(unit);
    return half;
}
