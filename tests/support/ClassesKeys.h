#pragma once
// The current user's classes key (HKEY_CURRENT_USER\Software\Classes) read back as the shell
// reads it, for the tests of Explorer's entries; paths are below that key ("*\shell\…").
#include <optional>
#include <string>
#include <vector>

std::wstring UnderClasses(const std::wstring& path);

// A REG_SZ value's text up to its first terminator; absent when the key or value is missing
// (name null: the default value).
std::optional<std::wstring> StringValue(const std::wstring& path, const wchar_t* name);

// The names of a key's subkeys in the registry's order; none when it is missing.
std::vector<std::wstring> Subkeys(const std::wstring& path);

// The names of a key's values, sorted, the default value as "(default)".
std::vector<std::wstring> ValueNames(const std::wstring& path);

// "[text]" in UTF-8, "(none)" for an absent one: a value's place in an assertion's message.
std::string Shown(const std::optional<std::wstring>& text);

// The command as Explorer starts it: every variable it documents for a verb replaced wherever
// it stands, the program's path included: %1, %L, %D, %V and %* by the item, the other
// letters and %0 ... %9 by what they stand for, here nothing.
std::wstring AsExplorerExpands(const std::wstring& command, const std::wstring& item);
