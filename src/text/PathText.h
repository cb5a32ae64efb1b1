#pragma once
// Path rules on code page 936 text that the platform's own path calls do not give.
// Separators are found character by character (see GbkChars.h): a trail byte 0x5C is no
// backslash. "/" (0x2F) is below every trail byte, so a byte scan finds it exactly.
#include "text/Text.h"

// The path with every "/" turned into "\": Windows takes both as separators, the
// program's own path rules know only "\".
Text WithBackslashes(const Text& path);

// True when the path names a root that holds everything below it rather than an item
// beside others: "", "\", "C:", "C:\", "\\server\share", "\\?\C:\", "\\?\UNC\server\share",
// "\\.\C:", with any number of trailing backslashes. A folder packed from there would have
// no folder to lie beside but the tree being packed.
bool IsRootPath(const Text& path);

// The path less every trailing backslash but one: "D:\a\\" gives "D:\a\".
Text WithOneTrailingBackslashAtMost(const Text& path);

// The UTF-16 form of a path for a wide file call. A path too long for the plain form
// (MAX_PATH) gets the "\\?\" (or "\\?\UNC\") prefix, which lifts the limit; only a full
// path can take it, and it must not hold "." or ".." components, so anything else is
// handed over as it is.
WideText WidePathForCall(const Text& path);
