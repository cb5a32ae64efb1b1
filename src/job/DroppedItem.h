#pragma once
#include <optional>
#include <vector>

#include "text/Text.h"

// The path of the one item to pack, from the program's arguments: exactly one argument,
// which code page 936 holds (a character it lacks would come back as "?", a wildcard to the
// archiver, or as a look-alike naming another file), and which names an item rather than a
// root (a drive or share root would be packed into an archive inside itself). "/" counts as
// "\", a run of trailing separators as one, and a final quote as the backslash it was
// before the command line was split. Absent when there is nothing to pack: no
// argument, several (a drop of many items), an empty one, or one of the above.
std::optional<Text> DroppedItemPath(const std::vector<WideText>& arguments);
