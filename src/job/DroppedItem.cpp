#include "job/DroppedItem.h"

#include <string>

#include "text/CodePage.h"
#include "text/PathText.h"

std::optional<Text> DroppedItemPath(const std::vector<WideText>& arguments) {
    if (arguments.size() != 1) return std::nullopt;
    const std::optional<Text> converted = WideToTextExactly(arguments.front());
    if (!converted || converted->Empty()) return std::nullopt;
    // Explorer hands a dropped drive over as "Q:\", whose backslash CommandLineToArgvW
    // reads as an escaped quote, giving Q:". No file name holds a quote, so a final one can
    // only be that backslash.
    std::string bytes = converted->Bytes();
    if (bytes.back() == '"') bytes.back() = '\\';
    const Text path = WithOneTrailingBackslashAtMost(WithBackslashes(Text(std::move(bytes))));
    if (IsRootPath(path)) return std::nullopt;
    return path;
}
