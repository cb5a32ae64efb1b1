#pragma once
// Whole files on wide paths, for the helper programs: what they record, the scripts they
// hand to /bin/sh and what those leave behind.
#include <optional>
#include <string>

// Creates or empties the file and writes the bytes in one go; true when all were written.
bool WriteWholeFile(const std::wstring& path, const std::string& bytes);
// The file's bytes, absent when it cannot be opened.
std::optional<std::string> ReadWholeFile(const std::wstring& path);
