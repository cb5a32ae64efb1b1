#pragma once
// Room item: the dropped item, the items of a run and their fates before any packing, its
// archive's name and folder, and what packing it came to.
#include <optional>
#include <string>
#include <vector>

#include "text/Text.h"

// One item to pack, as the command line names it.
struct DroppedItem {
    // A full path in UTF-16: resolved against the current folder, "/"
    // turned into "\", no trailing separator, and a final quote read as the backslash it was
    // before the command line was split (Explorer hands a dropped drive over as "Q:\", which
    // CommandLineToArgvW reads as Q:").
    WideText path;
    // For the items of a run merged into one archive (MergedItems.h): each item's full path,
    // in the run's order, each at the archive's top level; path is then the folder the
    // archive is named after and goes to (the first item's), and names nothing packed.
    // Empty for one item.
    std::vector<WideText> members;
};

// The paths the archive takes in: the members of a merged item, or the item itself.
inline std::vector<WideText> PackedPaths(const DroppedItem& item) {
    return item.members.empty() ? std::vector<WideText>{item.path} : item.members;
}

// The path an argument names, as DroppedItem::path holds it; a root stays as named, with one
// trailing separator at most; empty for an empty argument.
WideText DroppedPath(const WideText& argument);

// The item a path of DroppedPath's names, or nothing to pack: an empty path, or a root (a
// drive or share root would be packed into an archive inside itself).
std::optional<DroppedItem> ItemAt(const WideText& droppedPath);
