#pragma once
// One archive put under its own name, or the next free one.
#include <optional>

#include "text/Text.h"
#include "win/UniqueTemporaryFile.h"

// The archiver writes into a temporary archive beside the item and the archive appears
// under its own name only once it is complete, so no name ever shows a half-written or
// outdated archive, and the archiver never updates an existing one.

// How many numbered names are tried: far more copies than anyone keeps; the bound only stops
// a loop on a folder that answers "exists" for every name.
inline constexpr unsigned kMostArchiveCopies = 10000;

// Moves the temporary archive to archivePath, or when that name is taken (by a file or a
// folder, also by another instance at the same moment) to the first free name of
// NumberedArchivePath; nothing existing is ever replaced. Answers the name it took, and
// hands the file over (release) so the owner no longer removes it; absent when the move
// failed for any other reason.
std::optional<WideText> PublishArchive(UniqueTemporaryFile& temporary, const WideText& archivePath);
