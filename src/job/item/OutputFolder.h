#pragma once
#include "job/item/DroppedItem.h"
#include "job/item/PackOutcome.h"
#include "job/settings/Settings.h"
#include "text/Text.h"

// The folder an item's archive and its temporary files (the temporary archive, the comment
// copy) go to.
struct ArchiveFolder {
    WideText path;  // a full path ending in a backslash; empty when why says there is none
    NoArchiveBecause why = NoArchiveBecause::Unstated;
};

// The item's own folder (for a merged item, its path: MergedItems.h; refused with
// MergedFolderIsItem when one of its members is that folder or holds it), or with 输出文件夹 the folder its value names, read as follows:
// - %NAME% is replaced by that variable of the process environment (%USERPROFILE%\压缩包); a
//   variable that is not set stays as written, and then names no folder;
// - "/" is read as "\";
// - a value that is no full path is taken against programFolder (the folder of packer.exe):
//   压缩包 is programFolder\压缩包, ..\压缩包 lies beside it, and \压缩包 is on its drive;
// - "." and ".." are resolved.
// A folder that does not exist is made, with the folders above it, when its drive or share is
// there and no variable was left unreplaced (a path that still holds % after the replacing). There is never another place instead: a value that names no folder that exists or
// can be made, or a folder inside the folder being packed (any member's, for a merged item) (whose archive would take in its
// own temporary files; such a folder is never made) gives no folder, with that reason.
ArchiveFolder ArchiveFolderFor(const DroppedItem& item, const Settings& settings, const WideText& programFolder);
