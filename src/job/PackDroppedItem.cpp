#include "job/PackDroppedItem.h"

#include <vector>

#include "job/DroppedItem.h"
#include "job/PackItem.h"
#include "text/Arguments.h"

void PackDroppedItem(const PackSettings& settings) {
    // An archive under another password than the one the user set would be worse than none.
    if (!settings.PasswordFits) return;
    std::vector<WideText> arguments;
    GetArguments(arguments);
    if (const std::optional<DroppedItem> item = SingleDroppedItem(arguments)) PackItem(*item, settings);
}
