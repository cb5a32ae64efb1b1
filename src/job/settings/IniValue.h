#pragma once
#include <optional>
#include <string_view>
#include <vector>

#include "text/Text.h"

// The value of key in section of an INI file's whole text, found the way the platform's
// GetPrivateProfileString finds it (as Wine 8 does, where the tests compare the two):
// - every CR and every LF ends a line (CR LF, LF and a lone CR alike);
// - blanks (space, tab, VT, FF) around a line, a name and a value are dropped;
// - a line that starts with [ and holds a ] names a section: the text between the [ and the
//   last ], blanks dropped; names compare without regard to ASCII case;
// - only the first section of the name is searched, and in it the first line whose name
//   (the text before the first =, or the whole line) is key; a line without = gives the
//   empty value;
// - a value of two or more characters that starts and ends with the same quote, " or ',
//   loses that one pair;
// - no comment syntax: ";key=" simply names another key.
// The empty text when the section, the key or its value is missing. A value that holds a NUL
// unit ends there, as a wide call would read it.
WideText IniValue(const WideText& file, const WideText& section, const WideText& key);

// The same, telling a key the section names with an empty value (or without =) from one it
// does not name: absent when the section or the key's line is missing.
std::optional<WideText> IniEntry(const WideText& file, const WideText& section, const WideText& key);

// The name of every section header of the file, in the file's order, as IniValue reads them
// (blanks around dropped; a second section of a name is listed again).
std::vector<WideText> IniSections(const WideText& file);

// Whether two section or key names are one to IniValue: equal but for the case of ASCII letters.
bool SameIniName(std::wstring_view a, std::wstring_view b);
