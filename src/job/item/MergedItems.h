#pragma once
#include <cstddef>
#include <vector>

#include "job/item/RunItem.h"
#include "job/settings/Settings.h"

// Whether a run of that many arguments goes into one archive: 多项合并压缩=真 and two or more.
// One item alone is packed as always (its archive named after it, 子项分别压缩 applied).
bool MergesItems(std::size_t count, const Settings& settings);

// The one item of a run whose arguments are merged: DroppedItem::members holds each
// argument's path in the run's order (the same path given twice counted once), and
// DroppedItem::path the first one's folder, ending in a backslash, which the archive goes to
// and is named after; the tooltip, the notice and the log call it by that folder. Items of
// different folders (a drop from search results) are merged too, beside the first. Refused
// with MergedRoot when an argument names no item (a drive or share root, an empty one), and
// with MergedSameName when two items of different folders have one name (ignoring case, as
// Windows compares names): the archive's top level cannot hold both; the outcome's `about` is
// the second.
RunItem MergedItem(const std::vector<RunItem>& arguments);

// The name a merged archive's {名称} takes: the folder's last component; for a drive's root,
// its letter ("D" of "D:\").
WideText MergedName(const WideText& folder);
