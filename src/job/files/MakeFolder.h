#pragma once
#include "text/Text.h"

// Makes the folder of a full path (X:\a\b or \\server\share\a\b, a trailing backslash or not)
// with every folder above it that is missing, as a user's new folder would be made (default
// security). True when the path is a folder afterwards, whoever made it (another run may make
// it at the same moment); false when a level cannot be made (no such drive or share, a file of
// that name, no right to write), and then the levels already made stay: they are empty
// folders the user asked for.
bool MakeFolderWithParents(const WideText& path);
