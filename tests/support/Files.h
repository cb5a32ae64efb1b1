#pragma once
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "text/Text.h"

// Whole-file helpers for tests, on code page 936 paths.
std::optional<std::string> ReadWholeFile(const Text& path);
bool WriteWholeFile(const Text& path, const std::string& bytes);
bool PathExists(const Text& path);
bool MakeFolder(const Text& path);
// Names in a folder (not . and ..), sorted.
std::string ListFolder(const Text& path);
// What ListFolder answers for these names.
std::string Listing(std::vector<Text> names);
// The same on UTF-16 paths, for names code page 936 cannot hold.
std::optional<std::string> ReadWholeFileWide(const std::wstring& path);
bool WriteWholeFileWide(const std::wstring& path, const std::string& bytes);

// Bytes no archiver can make smaller, so an archive is as large as the data, and packing
// takes as long as the data is large.
std::string Incompressible(std::size_t size);
// Text the archiver does compress, at its own slow pace (words in an order that never
// repeats), so that packing it takes about as long as it is large. Random bytes no longer
// do: the program stores them without compressing, whatever their name.
std::string SlowToPack(std::size_t size);

// The names in order, to compare with a listing or what unrar lists.
inline std::vector<std::string> Sorted(std::vector<std::string> names) {
    std::sort(names.begin(), names.end());
    return names;
}
inline std::vector<std::wstring> Sorted(std::vector<std::wstring> names) {
    std::sort(names.begin(), names.end());
    return names;
}
