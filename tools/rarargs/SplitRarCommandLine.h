#pragma once
// The RAR archiver for Windows splits its own command line and ignores the C runtime's
// rules. Anything that stands in for it (the Wine bridge, the recording stand-in) or
// predicts what it receives must split exactly the same way, or it proves nothing.
#include <string>
#include <string_view>
#include <vector>

// Splits a whole command line as Rar.exe does; the first item is the program path.
//  - blanks and tabs outside double quotes separate items, runs of them count as one;
//  - a double quote toggles quoting and is dropped;
//  - two double quotes in a row give one literal double quote, inside quotes or not,
//    so "" alone is an item holding one double quote, not an empty item;
//  - a backslash is always literal ("C:\dir\" is C:\dir\);
//  - a quote left open runs to the end of the line.
std::vector<std::wstring> SplitRarCommandLine(std::wstring_view commandLine);
