#pragma once
// ASCII digits, the only ones the program reads or writes: a file name's volume number, a
// setting's number, the archiver's percentage and a copy's identity are written with them, and
// a full-width digit or another script's is text like any other.

inline bool IsDecimalDigit(wchar_t unit) { return unit >= L'0' && unit <= L'9'; }

// 0-9, a-f and A-F.
inline bool IsHexDigit(wchar_t unit) {
    return IsDecimalDigit(unit) || (unit >= L'a' && unit <= L'f') || (unit >= L'A' && unit <= L'F');
}

// 0-9 and a-f: the digits LowerHexDigit writes.
inline bool IsLowerHexDigit(wchar_t unit) { return IsDecimalDigit(unit) || (unit >= L'a' && unit <= L'f'); }

// The lower-case hexadecimal digit of value's lowest four bits: one spelling, so that digits
// written once compare equal to themselves as written again.
inline char LowerHexDigit(unsigned value) { return "0123456789abcdef"[value & 0xF]; }
