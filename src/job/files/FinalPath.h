#pragma once
#include <optional>

#include "text/Text.h"

// The path of the file or folder itself, as the system reaches it: every symbolic link and
// junction on the way followed, "\\?\" or "\\?\UNC\" left off, in the spelling the folders
// have on disk. Two paths name the same folder when their final paths are the same, whatever
// their text. Absent when it cannot be opened (a folder is opened with
// FILE_FLAG_BACKUP_SEMANTICS, which needs no right to read it).
std::optional<WideText> FinalPathOf(const WideText& path);
