/*
 * Resolves the path once and takes all three values from it, so a root, which ItemAt turns down,
 * still has a name to show and to log.
 */
#include "job/item/ItemArgument.h"

#include "text/PathText.h"

ItemArgument ReadItemArgument(const WideText& argument) {
    const WideText path = DroppedPath(argument);
    const WideText last = LastComponent(path);
    return ItemArgument{.item = ItemAt(path), .shownName = last.Empty() ? path : last, .logName = path};
}

std::vector<ItemArgument> ReadItemArguments(const std::vector<WideText>& arguments) {
    std::vector<ItemArgument> items;
    for (const WideText& argument : arguments) items.push_back(ReadItemArgument(argument));
    return items;
}
