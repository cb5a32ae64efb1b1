#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>

#include "text/Text.h"

// The characters of a made password and of a name's {随机}: the digits, capitals and small
// letters less those a reader mistakes for another when copying by eye or by ear from a
// chat, a phone's screen or paper: 0 O o, 1 l I. 56 characters: 8 digits, 24 capitals, 24
// small letters (5.8 bits each: 8 of them are 46 bits).
inline constexpr wchar_t kUnmistakableCharacters[] = L"23456789ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnpqrstuvwxyz";

// Fills bytes with random bytes; false when the source has none to give. The program's
// source is SystemRandomBytes; a test passes bytes of its own.
using RandomBytes = std::function<bool(std::span<std::uint8_t> bytes)>;

// The system's cryptographic random source (BCryptGenRandom, the system-preferred generator).
bool SystemRandomBytes(std::span<std::uint8_t> bytes);

// `length` characters of kUnmistakableCharacters drawn from the source, each equally likely:
// a byte below 224 (four times 56) gives the character of its remainder by 56, a byte from
// 224 on is dropped and the next one taken. Absent when the source fails, or gives only
// bytes that are dropped for as long as it would take to be sure it is broken.
std::optional<WideText> RandomText(std::size_t length, const RandomBytes& source = SystemRandomBytes);
