#pragma once
#include <windows.h>

#include <optional>
#include <string>

// The string `id` of `module`'s string tables in exactly `language`, or absent when that
// table has no such string (or an empty one). LoadStringW would not do: it takes the table of
// the thread's UI language, falling back to neutral and then to any table, so a run could not
// be held to the one language it chose. FindResourceExW with a specific language finds that
// table only (with LANG_NEUTRAL it, too, takes another). A string table's resource is a
// block of sixteen counted strings: block id / 16 + 1, entry id % 16. Resources stay mapped
// with the module; nothing is released.
std::optional<std::wstring> TableString(HMODULE module, unsigned id, LANGID language);
