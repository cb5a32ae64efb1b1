#pragma once
// The current user's part of the shell's classes, HKEY_CURRENT_USER\Software\Classes, which
// the shell reads over the machine's classes: the user's entries need no administrator. Paths
// here are below that key ("*\shell\..."). Nothing is written that is already there.
#include <optional>
#include <string>
#include <vector>

#include "text/Text.h"

// A string value of a key; a null name is the key's default value.
struct ClassValue {
    const wchar_t* name;
    WideText data;
};

// A string value as stored; absent when the key or the value is missing or not a string.
std::optional<WideText> ReadClassValue(const std::wstring& path, const wchar_t* name);

// The names of a key's subkeys; none when the key is missing.
std::vector<std::wstring> ClassSubkeys(const std::wstring& path);

enum class KeyMatch { Same, Written, Failed };

// Makes the key hold these values, creating it (and any key above it) when missing; a value
// that already holds the same text is not written again. Other values are left as they are.
KeyMatch MatchClassKey(const std::wstring& path, const std::vector<ClassValue>& values);

// Whether the key is there.
bool ClassKeyExists(const std::wstring& path);

// Removes the key with everything below it; true when it was there and is gone.
bool RemoveClassKey(const std::wstring& path);

// Removes the key when it holds neither subkeys nor values; true when it was removed.
bool RemoveEmptyClassKey(const std::wstring& path);

enum class ValueRemoval { Absent, Removed, Failed };

// Removes one value of a key; Absent when the key or the value is not there.
ValueRemoval RemoveClassValue(const std::wstring& path, const wchar_t* name);
