#pragma once
// The program's path rules. The backslash rules take a path of either kind: code page 936
// text, whose separators are found character by character (see GbkChars.h: a trail byte 0x5C
// is no backslash), or UTF-16, where no unit of another character is ever a backslash. "/"
// (0x2F) is below every trail byte, so a byte scan finds it exactly.
#include <concepts>
#include <cstddef>
#include <optional>
#include <string>

#include "text/Text.h"

// A path in code page 936 or in UTF-16.
template <typename Path>
concept PathText = std::same_as<Path, Text> || std::same_as<Path, WideText>;

// Where the last character that is a backslash begins, or kNoGbkChar.
template <PathText Path> std::size_t FindLastBackslash(const Path& path);
// True when the last character, not merely the last byte, is a backslash.
template <PathText Path> bool EndsWithBackslash(const Path& path);
// The path less one trailing backslash, if it has one.
template <PathText Path> Path WithoutTrailingBackslash(const Path& path);
// What comes before the last backslash ("C:\Tools" of "C:\Tools\pack.exe", "C:" of
// "C:\pack.exe"); the empty path when there is none.
template <PathText Path> Path BeforeLastBackslash(const Path& path);
// What follows the last backslash once one trailing backslash is gone ("Report" of
// "D:\Work\Report\"): with ParentFolder it gives the path back.
template <PathText Path> Path LastComponent(const Path& path);
// The path up to and including its last backslash, one trailing backslash ignored
// ("D:\Work\" of "D:\Work\Report" and of "D:\Work\Report\"); the empty path when there is none.
template <PathText Path> Path ParentFolder(const Path& path);

// True for "X:\..." and "\\...": a path that names one place wherever the program was started.
bool IsFullPath(const WideText& path);
// The path against the current folder (for "D:name", against D:'s), "." and ".." resolved;
// absent when the system makes none of it.
std::optional<std::wstring> FullPath(const std::wstring& path);

// True when the path is the folder itself or lies below it, compared as Windows compares
// names (ordinal, ignoring case); trailing backslashes make no difference.
bool IsWithinFolder(const WideText& path, const WideText& folder);

// True when the path names a root that holds everything below it rather than an item
// beside others: "", "\", "C:", "C:\", "\\server\share", "\\?\C:\", "\\?\UNC\server\share",
// "\\.\C:", with any number of trailing backslashes. A folder packed from there would have
// no folder to lie beside but the tree being packed.
template <PathText Path> bool IsRootPath(const Path& path);

// The UTF-16 form of a path for a wide file call. A path too long for the plain form
// (MAX_PATH) gets the "\\?\" (or "\\?\UNC\") prefix, which lifts the limit; only a full
// path can take it, and it must not hold "." or ".." components, so anything else is
// handed over as it is.
WideText WidePathForCall(const WideText& path);
