#pragma once
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "support/FileBytes.h"
#include "support/PathBelow.h"
#include "text/Text.h"

// Whole-file helpers for tests. A full drive path is used in its "\\?\" form, so that items
// nested deeper than MAX_PATH, and names Windows would trim (a trailing dot or space), are
// made and read as easily as any other.
std::optional<Bytes> ReadWholeFile(const WideText& path);
bool WriteWholeFile(const WideText& path, const Bytes& bytes);
bool PathExists(const WideText& path);
bool MakeFolder(const WideText& path);
// Names in a folder (not . and ..), sorted, joined by "|".
std::wstring ListFolder(const WideText& path);
// What ListFolder answers for these names.
std::wstring Listing(std::vector<std::wstring> names);
// Names in a folder (not . and ..), sorted, one element each.
std::vector<std::wstring> ListFolderNames(const WideText& folder);

// Bytes no archiver can make smaller, so an archive is as large as the data, and packing
// takes as long as the data is large.
Bytes Incompressible(std::size_t size);
// Text the archiver does compress, at its own slow pace (words in an order that never
// repeats), so that packing it takes about as long as it is large. Random bytes no longer
// do: the program stores them without compressing, whatever their name.
Bytes SlowToPack(std::size_t size);

// The names in order, to compare with a listing or what unrar lists.
inline std::vector<std::wstring> Sorted(std::vector<std::wstring> names) {
    std::sort(names.begin(), names.end());
    return names;
}
