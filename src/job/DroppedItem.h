#pragma once
#include <optional>
#include <vector>

#include "text/Text.h"

// One item to pack, as the command line names it.
struct DroppedItem {
    // UTF-16 without a terminator; "/" turned into "\", a run of trailing separators into
    // one, and a final quote into the backslash it was before the command line was split
    // (Explorer hands a dropped drive over as "Q:\", which CommandLineToArgvW reads as Q:").
    WideText path;
    // The same path in code page 936, when that holds every character of it: a character it
    // lacks would come back as "?", a wildcard to the archiver, or as a look-alike naming
    // another file.
    std::optional<Text> text;
};

// The path an argument names, as DroppedItem::path holds it; empty for an empty argument.
WideText DroppedPath(const WideText& argument);

// The item an argument names, or nothing to pack: an empty argument, or a root (a drive or
// share root would be packed into an archive inside itself).
std::optional<DroppedItem> PackableItem(const WideText& argument);

// The one item of a drop: absent without exactly one argument (no argument, as on a
// double-click, or several items at once), or when that one names nothing to pack.
std::optional<DroppedItem> SingleDroppedItem(const std::vector<WideText>& arguments);
