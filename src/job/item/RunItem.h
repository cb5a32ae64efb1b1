#pragma once
#include <optional>
#include <vector>

#include "job/item/DroppedItem.h"
#include "job/item/PackOutcome.h"
#include "text/Text.h"

// One item of a run, from its argument to its line in the log: a dropped argument read once
// into what each step needs of it (the packing, the icon and the notice, and the log), a
// dropped folder's child read as an argument of its full path (ChildItems.h), or the run's
// arguments merged into one (MergedItems.h).
struct RunItem {
    // The item it names, by its full path (DroppedItem::path); absent for an argument that
    // names nothing to pack (empty, a drive or share root).
    std::optional<DroppedItem> item;
    // What the tooltip and the notice call it: the path's last component ("C:" for the drive
    // C:\), or the whole path where it has none.
    WideText shownName;
    // What the log records: the path the argument names (DroppedPath), also when it is no item.
    WideText logName;
    // What the item comes to when that is known before any packing (a folder whose children
    // were asked for and that has none, merged items the archive cannot hold, a run refused or
    // cancelled: ItemFates.h); absent for an item the packer is handed.
    std::optional<PackOutcome> outcome;
};

RunItem ReadRunItem(const WideText& argument);

// One item per argument, in the command line's order.
std::vector<RunItem> ReadRunItems(const std::vector<WideText>& arguments);
