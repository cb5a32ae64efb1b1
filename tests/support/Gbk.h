#pragma once
#include <ostream>
#include <string>

#include "text/Text.h"

// Tests write their Chinese texts as UTF-8 literals; these turn them into the program's
// code page 936 Text, UTF-16 and back, independently of the code under test.
Text Gbk(const char8_t* utf8);
std::wstring Wide(const char8_t* utf8);
std::string Utf8Of(const std::wstring& wide);
// A UTF-8 literal as plain bytes.
inline std::string Utf8(const char8_t* utf8) { return reinterpret_cast<const char*>(utf8); }
// Code page 936 text to UTF-16 and back.
std::wstring WideOfGbk(const Text& text);
Text GbkOf(const std::wstring& wide);
// The same as the program's own types: tables written in code page 936 text, for code that
// takes and gives UTF-16.
inline WideText AsWide(const Text& text) { return WideText{WideOfGbk(text)}; }
inline Text AsGbk(const WideText& wide) { return GbkOf(wide.units); }
// A UTF-8 literal saved as editors save a text file: Notepad's "Unicode" (UTF-16LE with
// a byte-order mark) and UTF-8 with a byte-order mark.
std::string Utf16WithMark(const char8_t* utf8);
inline std::string Utf8WithMark(const char8_t* utf8) { return "\xEF\xBB\xBF" + Utf8(utf8); }
inline std::string GbkBytes(const char8_t* utf8) { return Gbk(utf8).Bytes(); }

// The encodings a user's editor saves a text file in, for tables of cases: code page 936
// (Notepad's "ANSI" on a Chinese Windows), UTF-8 with and without a byte-order mark, UTF-16.
struct SavedAs {
    const char* name;
    std::string (*encode)(const char8_t* utf8);
};
inline void PrintTo(const SavedAs& c, std::ostream* out) { *out << c.name; }
inline constexpr SavedAs kEditorEncodings[] = {
    {"Gbk", GbkBytes}, {"Utf8", Utf8}, {"Utf8WithMark", Utf8WithMark}, {"Utf16WithMark", Utf16WithMark}};

// The hex form of bytes, "D7 A2 CA CD", for readable failure messages.
std::string Hex(const std::string& bytes);
