#pragma once
// Code page 936 stores a Chinese character as two bytes: a lead byte from 0x81 to 0xFE and a
// trail byte that can be 0x5C, the backslash (淺 is 9C 5C). A test for a backslash, or a search
// inside a path, is only sound at the start of a character. Walking backwards cannot tell a
// trail byte from a lead byte, so these walk from the first byte.
#include <cstddef>
#include <string>

#include "text/Text.h"

inline constexpr std::size_t kNoGbkChar = std::string::npos;

// Where the character after the one that starts at pos begins. A lead byte that ends the
// text stands alone.
std::size_t NextGbkChar(const Text& text, std::size_t pos);
// Where the last character that is a backslash begins, or kNoGbkChar.
std::size_t FindLastBackslash(const Text& text);
// True when the last character, not merely the last byte, is a backslash.
bool EndsWithBackslash(const Text& text);
// True when part occurs in text starting at the start of a character (case-sensitive).
bool ContainsAtCharStart(const Text& text, const Text& part);
