#pragma once
// Code page 936 stores a Chinese character as two bytes: a lead byte from 0x81 to 0xFE and a
// trail byte that can be 0x5C, the backslash (淺 is 9C 5C), or another ASCII character that
// means something to a command interpreter (東 ends in 7C "|", 乛 in 5E "^"). A test for such
// a character, or a search inside a text, is only sound at the start of a character. Walking
// backwards cannot tell a trail byte from a lead byte, so these walk from the first byte.
#include <cstddef>
#include <string>

#include "text/Text.h"

inline constexpr std::size_t kNoGbkChar = std::string::npos;

// True for a byte that starts a two-byte character.
bool IsGbkLeadByte(unsigned char byte);
// Where the character after the one that starts at pos begins. A lead byte that ends the
// text stands alone.
std::size_t NextGbkChar(const Text& text, std::size_t pos);
