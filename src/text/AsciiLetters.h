#pragma once
// The ASCII letters, where only they count: a drive letter, the letter of a size (4g), hex
// digits, and the names Wine 8's INI reader compares (it folds A-Z only: Д and д stay apart).
// Other letters are text like any other; names compared as Windows compares file names are
// SameIgnoringCase's.

inline bool IsAsciiLetter(wchar_t unit) { return (unit >= L'A' && unit <= L'Z') || (unit >= L'a' && unit <= L'z'); }

// A-Z as a-z; every other unit as it is.
inline wchar_t AsciiLower(wchar_t unit) { return unit >= L'A' && unit <= L'Z' ? unit - L'A' + L'a' : unit; }
