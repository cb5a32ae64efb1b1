#pragma once
#include <optional>
#include <vector>

#include "job/item/DroppedItem.h"
#include "text/Text.h"

// One argument of a run, read once into what each step needs of it: the packing, the icon
// and the notice, and the log.
struct ItemArgument {
    // The item it names, by its full path (DroppedItem::path); absent for an argument that
    // names nothing to pack (empty, a drive or share root).
    std::optional<DroppedItem> item;
    // What the tooltip and the notice call it: the path's last component ("C:" for the drive
    // C:\), or the whole path where it has none.
    WideText shownName;
    // What the log records: the path the argument names (DroppedPath), also when it is no item.
    WideText logName;
};

ItemArgument ReadItemArgument(const WideText& argument);

// One value per argument, in the command line's order.
std::vector<ItemArgument> ReadItemArguments(const std::vector<WideText>& arguments);
