#include "job/item/DroppedItem.h"

#include <optional>
#include <string>

#include "text/PathText.h"

namespace {

bool IsRoot(const std::wstring& path) { return IsRootPath(WideText{path}); }

}  // namespace

WideText DroppedPath(const WideText& argument) {
    std::wstring path = argument.units;
    if (path.empty()) return {};
    // No file name holds a quote, so a final one can only be an escaped backslash.
    if (path.back() == L'"') path.back() = L'\\';
    for (wchar_t& unit : path)
        if (unit == L'/') unit = L'\\';
    // A root is left as it was named ("E:" is no item, whatever the current folder on E: is).
    // The archiver reads a name that starts with "-" as a switch and one that starts with "@"
    // as a list file, quoted or not, so only a full path is safe on its line, and the archive
    // is named and placed from it.
    if (!IsRoot(path)) {
        if (const std::optional<std::wstring> full = FullPath(path)) path = *full;
    }
    // A trailing separator would make the archiver store the folder's contents without the
    // folder's own level; a root keeps one.
    while (path.size() >= 2 && path.back() == L'\\' && (path[path.size() - 2] == L'\\' || !IsRoot(path.substr(0, path.size() - 1))))
        path.pop_back();
    return WideText{path};
}

std::optional<DroppedItem> ItemAt(const WideText& droppedPath) {
    if (droppedPath.Empty() || IsRoot(droppedPath.units)) return std::nullopt;
    return DroppedItem{.path = droppedPath, .members = {}};
}
