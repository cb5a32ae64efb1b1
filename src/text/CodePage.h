#pragma once
// Conversions between code page 936, UTF-16 and UTF-8. No other code calls the
// platform's code-page conversions.
#include <optional>

#include "text/Text.h"

// Windows' number for UTF-8, named here so callers need not include windows.h.
inline constexpr unsigned kCodePageUtf8 = 65001;
inline constexpr unsigned kCodePageGbk = 936;

// Code page 936 to UTF-16; absent for the empty text.
WideText TextToWide(const Text& text);
// UTF-16 to the given code page, up to its first NUL unit.
// Characters the code page lacks become a best fit or "?", silently.
Text WideToText(const WideText& wide, unsigned codePage);
// UTF-16 to UTF-8, without byte-order mark or terminator: every character a path or a name
// can hold, also those code page 936 lacks. A lone surrogate becomes U+FFFD.
Bytes WideToUtf8(const WideText& wide);

// UTF-16 to UTF-8, absent when it is not valid UTF-16 (a lone surrogate): a path the
// platform cannot give in any form names nothing to pack.
std::optional<Bytes> WideToUtf8Exactly(const WideText& wide);

// Unicode text stored as bytes (a file's content, without its byte-order mark) to UTF-16
// code units, every one the content holds: a NUL unit there is content, not a terminator.
// Malformed UTF-8 becomes U+FFFD (the platform's answer since Vista, and Wine's), which no
// code page 936 text can hold.
WideText Utf8ToWide(const Bytes& utf8);
// Bytes of the given code page (a text file saved as "ANSI" on a system of that code page) to
// UTF-16, every character the bytes hold; a byte the code page does not map becomes its best
// fit or U+FFFD, which none of the settings' names holds.
WideText CodePageToWide(const Bytes& bytes, unsigned codePage);
// The system's ANSI code page: what Notepad saves "ANSI" in there.
unsigned SystemCodePage();
// Pairs of bytes, low byte first unless bigEndian. An odd last byte is dropped.
WideText Utf16BytesToWide(const Bytes& utf16, bool bigEndian);
// The units as pairs of bytes, low byte first, every one of them.
Bytes WideToUtf16LeBytes(const WideText& wide);
