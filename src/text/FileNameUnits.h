#pragma once
// The UTF-16 units a name is checked by, unit by unit.

// A unit Windows refuses in every file name: a control character, or one of \ / : * ? " < > |
// ("\" and "/" would also add a component to a path).
inline bool IsNoFileNameUnit(wchar_t unit) {
    return unit < 0x20 || unit == L'\\' || unit == L'/' || unit == L':' || unit == L'*' || unit == L'?' ||
           unit == L'"' || unit == L'<' || unit == L'>' || unit == L'|';
}

// The halves of a character beyond the Basic Multilingual Plane; one alone names nothing.
inline bool IsHighSurrogate(wchar_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
inline bool IsLowSurrogate(wchar_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }
