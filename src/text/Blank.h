#pragma once
// What counts as a blank depends on who wrote the text and who reads it next, so each rule is
// named after its reader; one blank rule for all would change what one of them reads.
#include <string_view>

// The blanks the platform's INI reader drops around a line, a section's or key's name and a
// value (Wine 8's GetPrivateProfileString, which the settings tests compare with): space, tab,
// VT and FF. CR and LF end a line instead; the ideographic space U+3000 is part of the text.
inline bool IsIniBlank(wchar_t unit) { return unit == L' ' || unit == L'\t' || unit == L'\v' || unit == L'\f'; }

// The blanks the settings reader drops around a line, a section's or key's name and a value:
// the platform's (IsIniBlank) and the ideographic space U+3000, which a Chinese input method
// types for the space bar in full-width mode, and which no one means as part of a key or at
// the end of a value.
inline bool IsSettingsBlank(wchar_t unit) { return IsIniBlank(unit) || unit == L'\u3000'; }

// The blanks a user types between the settings' masks: space and tab, and the ideographic
// space U+3000 that a Chinese input method types for the space bar in full-width mode.
inline bool IsTypedBlank(wchar_t unit) { return unit == L' ' || unit == L'\t' || unit == L'\u3000'; }

// What the space bar types, in half-width (U+0020) and full-width (U+3000) mode: a password of
// nothing else is one typed as "none". A tab is no such press, and stays a password.
inline bool IsSpaceBarBlank(wchar_t unit) { return unit == L' ' || unit == L'\u3000'; }

// The ASCII blanks and line ends an editor leaves around a line of ASCII digits in a file of
// its own (the copy's identity): the digits are all there is, so a line end is one more blank.
inline bool IsBlankOrLineEnd(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// The text less the units isBlank takes, at both ends.
template <typename Unit, typename IsBlank>
std::basic_string_view<Unit> WithoutBlanksAround(std::basic_string_view<Unit> text, IsBlank isBlank) {
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    return text;
}
