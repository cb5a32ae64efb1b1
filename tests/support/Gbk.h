#pragma once
// The bytes a text is saved as, independently of the code under test: tests write their texts
// as UTF-16 literals, and code page 936 appears only where a file or a program's output really
// is code page 936 (a settings or comment file saved as "ANSI" on a Chinese Windows).
#include <ostream>
#include <string>
#include <string_view>

#include "support/FileBytes.h"
#include "text/Text.h"

// UTF-8 of a text, for the messages of assertions.
std::string Utf8Of(std::wstring_view wide);
// A text saved as editors save a text file: code page 936 (Notepad's "ANSI" on a Chinese
// Windows; a character code page 936 lacks becomes "?", as Notepad saves it), UTF-8, UTF-8
// with a byte-order mark, Notepad's "Unicode" (UTF-16LE with a byte-order mark).
Bytes GbkBytes(std::wstring_view text);
Bytes Utf8(std::wstring_view text);
Bytes Utf8WithMark(std::wstring_view text);
Bytes Utf16WithMark(std::wstring_view text);
// A text saved as "ANSI" on a system of that code page (as GbkBytes, for another system).
Bytes CodePageBytes(std::wstring_view text, unsigned codePage);
// Code page 936 bytes read back as UTF-16, as a Chinese Windows reads an "ANSI" file.
std::wstring WideOfGbk(const Bytes& bytes);

// The encodings a user's editor saves a text file in, for tables of cases.
struct SavedAs {
    const char* name;
    Bytes (*encode)(std::wstring_view text);
};
inline void PrintTo(const SavedAs& c, std::ostream* out) { *out << c.name; }
inline constexpr SavedAs kEditorEncodings[] = {
    {"Gbk", GbkBytes}, {"Utf8", Utf8}, {"Utf8WithMark", Utf8WithMark}, {"Utf16WithMark", Utf16WithMark}};

// The hex form of bytes, "D7 A2 CA CD", for readable failure messages.
std::string Hex(const Bytes& bytes);
