#include "job/DroppedItem.h"

#include <string>

#include "text/CodePage.h"
#include "text/PathText.h"

WideText DroppedPath(const WideText& argument) {
    std::wstring path = argument.Terminated();
    if (path.empty()) return {};
    // No file name holds a quote, so a final one can only be an escaped backslash.
    if (path.back() == L'"') path.back() = L'\\';
    for (wchar_t& unit : path)
        if (unit == L'/') unit = L'\\';
    while (path.size() >= 2 && path[path.size() - 1] == L'\\' && path[path.size() - 2] == L'\\') path.pop_back();
    return WideText{path};
}

std::optional<DroppedItem> PackableItem(const WideText& argument) {
    const WideText path = DroppedPath(argument);
    if (path.Empty()) return std::nullopt;

    DroppedItem item{path, WideToTextExactly(path)};
    if (IsRootPath(WideToTextForShape(item.path))) return std::nullopt;
    return item;
}

std::optional<DroppedItem> SingleDroppedItem(const std::vector<WideText>& arguments) {
    if (arguments.size() != 1) return std::nullopt;
    return PackableItem(arguments.front());
}
