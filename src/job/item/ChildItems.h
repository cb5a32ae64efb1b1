#pragma once
#include <cstddef>
#include <optional>
#include <vector>

#include "job/item/PackOutcome.h"
#include "job/item/RunItem.h"
#include "job/settings/Settings.h"
#include "text/Text.h"

// Whether a run of that many arguments packs them: one alone, several into one archive with
// 多项合并压缩=真 (MergedItems.h), or each of several with 多项分别压缩=真 (without either none of
// several is packed).
bool PacksEachItem(std::size_t count, const Settings& settings);

// The items a run packs, in the order it packs them. Merged (MergesItems), the one item of
// them all (MergedItem), whose folders' children are never listed. Otherwise each argument is an item of its own,
// except with 子项分别压缩=真, where a dropped folder stands for its children (with several
// items dropped only when 多项分别压缩=真 packs each; without it none is packed anyway, and
// each argument stays as it is). The children are the folder's files and subfolders, listed
// once, now, in Explorer's name order (StrCmpLogicalW: "2.txt" before "10.txt"), so that what
// the run writes into the folder afterwards never becomes a child. Not children: the files a
// journal of the program's runs names in the folder ("<stem>.*" beside "<stem>.jnl") and that
// journal, which are the program's, never the user's; Windows' own protected files, hidden and
// system both (desktop.ini, Thumbs.db, $RECYCLE.BIN), which Explorer never shows; a file that
// is an archive these settings name after one of the folder's other entries (an earlier run's
// archive of that child, EarlierArchives.h), which packed again would give an archive of an
// archive; and a child that a mask of 排除 leaves out of the folder (ExcludeMasks.h, matched as
// "<folder>\<child>"): what the folder's own archive would not hold, no archive of its own
// holds. Everything else is a child, hidden files and other archives too: they are the user's
// files. A folder left with no child comes to NoChildren, one that cannot be listed to
// ChildrenNotListed (RunItem::outcome). A file, a root, a name that is no folder stays as it
// was dropped: the packing decides what comes of it. Without listChildren (a run that packs
// nothing) every argument stays as it is.
std::vector<RunItem> ItemsOfRun(const std::vector<RunItem>& arguments, const Settings& settings,
                                bool listChildren = true);

