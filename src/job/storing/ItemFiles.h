#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "text/Text.h"

// One file of an item, as the walk meets it.
struct ItemFile {
    const std::wstring& folder;  // the folder it lies in, with a trailing backslash
    std::wstring_view name;
    std::uint64_t size;
};

// How much of the item the walk met, and whether packing it would never end.
struct ItemWalk {
    std::uint64_t files = 0;
    std::uint64_t bytes = 0;  // the sizes of the files met, together
    // A folder below the item is, by identity (FileIdentity.h), one of the folders above it on
    // the way there: the archiver would walk it for ever (the Windows archiver until its memory
    // is gone, holding the turn). Symbolic links and junctions cannot do that: the archiver
    // stores them as links (-ol) and the walk does not enter them either. What is found here
    // is a folder the system itself resolves to one above it and that shows no link attribute
    // (a link a file server resolves itself; a bind mount under Wine). The walk ends there.
    bool loops = false;
    // True when the walk stopped before the end for another reason: it never takes more than
    // a few million entries or folders deeper than the longest path.
    bool cut = false;
    // The full paths of the files and folders `leaveOut` left out, in the order met; a
    // folder left out is not entered, and nothing in it is met.
    std::vector<std::wstring> leftOut;
};

// Whether the walk leaves out the entry at `path` (as the archive holds it: the item's own
// name first, "\" between levels), a folder's when `folder`. Never asked about the item.
using LeaveOut = std::function<bool(std::wstring_view path, bool folder)>;

// Meets every file of the item (the item itself when it is a file), folders below it
// included, in one walk. Links to folders are not followed (see ItemWalk::loops). Listing
// is what the walk costs: under Wine 8 about 3 microseconds an entry (200,000 files in
// 0.6 s, as NtQueryDirectoryFile itself takes), far more than anything done with an entry;
// listing several folders at once only made it slower there, Wine reading one folder at a
// time.
// Links themselves are left out like the files and folders they are stored as.
ItemWalk WalkItemFiles(const WideText& item, const std::function<void(const ItemFile&)>& meet,
                       const LeaveOut& leaveOut = nullptr);
