#pragma once
// The program's path rules, on UTF-16 paths: no unit of another character is ever a backslash,
// so every rule looks at units.
#include <cstddef>
#include <optional>
#include <string>

#include "text/Text.h"

// Where the last backslash is, or std::wstring::npos.
std::size_t FindLastBackslash(const WideText& path);
// True when the last unit is a backslash.
bool EndsWithBackslash(const WideText& path);
// The path less one trailing backslash, if it has one.
WideText WithoutTrailingBackslash(const WideText& path);
// What comes before the last backslash ("C:\Tools" of "C:\Tools\pack.exe", "C:" of
// "C:\pack.exe"); the empty path when there is none.
WideText BeforeLastBackslash(const WideText& path);
// What follows the last backslash once one trailing backslash is gone ("Report" of
// "D:\Work\Report\"): with ParentFolder it gives the path back.
WideText LastComponent(const WideText& path);
// The path up to and including its last backslash, one trailing backslash ignored
// ("D:\Work\" of "D:\Work\Report" and of "D:\Work\Report\"); the empty path when there is none.
WideText ParentFolder(const WideText& path);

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
bool IsRootPath(const WideText& path);

// The UTF-16 form of a path for a wide file call. A path too long for the plain form
// (MAX_PATH) gets the "\\?\" (or "\\?\UNC\") prefix, which lifts the limit; only a full
// path can take it, and it must not hold "." or ".." components, so anything else is
// handed over as it is.
WideText WidePathForCall(const WideText& path);
