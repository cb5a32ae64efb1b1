#pragma once
// Conversions between code page 936, UTF-16 and UTF-8. No other code calls the
// platform's code-page conversions.
#include "text/Text.h"

// Windows' number for UTF-8, named here so callers need not include windows.h.
inline constexpr unsigned kCodePageUtf8 = 65001;
inline constexpr unsigned kCodePageGbk = 936;

// Code page 936 to UTF-16 with a terminating NUL unit; absent for the empty text.
WideText TextToWide(const Text& text);
// UTF-16 (terminated or not, read up to the first NUL unit) to the given code page.
// Characters the code page lacks become a best fit or "?", silently.
Text WideToText(const WideText& wide, unsigned codePage);
// Code page 936 to UTF-8, without byte-order mark or terminator.
Bytes TextToUtf8(const Text& text);
