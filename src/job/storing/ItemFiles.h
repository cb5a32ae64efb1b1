#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "text/Text.h"

// One file of an item, as the walk meets it.
struct ItemFile {
    const std::wstring& folder;  // the folder it lies in, with a trailing backslash
    std::wstring_view name;
    std::uint64_t size;
};

// How much of the item the walk met.
struct ItemWalk {
    std::uint64_t files = 0;
    // True when the walk stopped before the end: it never takes more than a few million
    // entries or folders deeper than the longest path, so a link that loops cannot keep it.
    bool cut = false;
};

// Meets every file of the item (the item itself when it is a file), folders below it
// included, in one walk. Links to folders (symbolic links, junctions) are not followed:
// the archiver stores them as links or walks them itself, and a loop must not hold the walk.
ItemWalk WalkItemFiles(const WideText& item, const std::function<void(const ItemFile&)>& meet);
