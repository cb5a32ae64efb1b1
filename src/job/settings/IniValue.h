#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "text/Text.h"

// The settings file read as an INI file, the way the platform's GetPrivateProfileString reads
// it (as Wine 8 does, where the tests compare the two), and besides in the forms a Chinese
// input method types for the same characters, which the platform would read as other text:
// - every CR and every LF ends a line (CR LF, LF and a lone CR alike);
// - blanks (space, tab, VT, FF, and the ideographic space U+3000) around a line, a name and a
//   value are dropped;
// - a line that starts with [ (or the full-width 【 or ［) and holds a ] (】, ］) names a section:
//   the text between the opening bracket and the last closing one, blanks dropped; names
//   compare without regard to ASCII case;
// - a line's name is the text before its first = (or the full-width ＝), or the whole line; a
//   line without either has no value;
// - a value of two or more characters that starts and ends with the same quote, " or ',
//   loses that one pair;
// - no comment syntax: ";key=" simply names another key.
// A value that holds a NUL unit ends there, as a wide call would read it.

// One line of a section that is no header.
struct IniLine {
    std::wstring name;                  // blanks around dropped
    std::optional<std::wstring> value;  // absent for a line without an equals sign
    std::wstring written;               // the whole line, blanks around dropped
};

struct IniSection {
    std::wstring name;  // blanks around dropped
    std::vector<IniLine> lines;
};

// Every line of the file that is not blank: those before the first header, and the sections
// in the file's order (a second section of a name is listed again).
struct IniFile {
    std::vector<IniLine> outside;
    std::vector<IniSection> sections;
};
IniFile ReadIni(const WideText& file);

// The first section of that name, which alone the platform searches; null when there is none.
const IniSection* FirstSection(const IniFile& file, std::wstring_view name);

// The value of key in section: the first line of the name in the section's first section; the
// empty text when the section, the key or its value is missing.
WideText IniValue(const WideText& file, const WideText& section, const WideText& key);

// The same, telling a key the section names with an empty value (or without =) from one it
// does not name: absent when the section or the key's line is missing.
std::optional<WideText> IniEntry(const WideText& file, const WideText& section, const WideText& key);

// Whether two section or key names are one to the reader: equal but for the case of ASCII letters.
bool SameIniName(std::wstring_view a, std::wstring_view b);
