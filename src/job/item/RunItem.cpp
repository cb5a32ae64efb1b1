/*
 * Turns each argument into a RunItem, keeping the order and count of the arguments.
 */
#include "job/item/RunItem.h"

#include "text/PathText.h"

RunItem ReadRunItem(const WideText& argument) {
    const WideText path = DroppedPath(argument);
    const WideText last = LastComponent(path);
    // A path without a last component is shown whole instead.
    return RunItem{.item = ItemAt(path), .shownName = last.Empty() ? path : last, .logName = path, .outcome = {}};
}

std::vector<RunItem> ReadRunItems(const std::vector<WideText>& arguments) {
    std::vector<RunItem> items;
    for (const WideText& argument : arguments) items.push_back(ReadRunItem(argument));
    return items;
}
