/*
 * Compares a path with each mask from the last level upwards, so a mask with fewer levels than the
 * path matches at any depth. Trailing backslashes come off the mask first and settle whether it is
 * for folders or files. Wildcards are then tried within one level at a time and never cross a
 * backslash.
 */
#include "job/item/ExcludeMasks.h"

#include <cwctype>
#include <string>

namespace {

wchar_t Folded(wchar_t unit) { return static_cast<wchar_t>(std::towlower(static_cast<wint_t>(unit))); }

// The archiver's wildcards over one whole level, case ignored.
bool Matches(std::wstring_view mask, std::wstring_view name) {
    while (!mask.empty()) {
        if (mask.front() == L'*') {
            mask.remove_prefix(1);
            // The star takes nothing first, then one unit more each time: with "*.tmp" on "a.tmp",
            // ".tmp" is left to match at rest = 1.
            for (std::size_t rest = 0; rest <= name.size(); ++rest)
                if (Matches(mask, name.substr(rest))) return true;
            return false;
        }
        if (name.empty()) return false;
        if (mask.front() != L'?' && Folded(mask.front()) != Folded(name.front())) return false;
        mask.remove_prefix(1);
        name.remove_prefix(1);
    }
    return name.empty();
}

// The last level of text and what is before its "\" (empty when it is the only level).
std::wstring_view LastLevel(std::wstring_view text) {
    const std::size_t separator = text.rfind(L'\\');
    return separator == std::wstring_view::npos ? text : text.substr(separator + 1);
}
std::wstring_view AboveLastLevel(std::wstring_view text) {
    const std::size_t separator = text.rfind(L'\\');
    return separator == std::wstring_view::npos ? std::wstring_view() : text.substr(0, separator);
}

// Whether the mask's levels match the path's last ones, level for level.
bool MatchesLastLevels(std::wstring_view mask, std::wstring_view path) {
    for (;;) {
        if (!Matches(LastLevel(mask), LastLevel(path))) return false;
        if (mask.find(L'\\') == std::wstring_view::npos) return true;
        // The mask has a level left and the path has none: "子\*.log" does not match a bare
        // "a.log".
        if (path.find(L'\\') == std::wstring_view::npos) return false;
        mask = AboveLastLevel(mask);
        path = AboveLastLevel(path);
    }
}

}  // namespace

bool LeftOutByMasks(std::wstring_view path, bool folder, const std::vector<WideText>& masks) {
    for (const WideText& written : masks) {
        std::wstring_view mask(written.units);
        const bool foldersOnly = !mask.empty() && mask.back() == L'\\';
        while (!mask.empty() && mask.back() == L'\\') mask.remove_suffix(1);
        // A mask that was empty or only backslashes has no level to compare.
        if (mask.empty() || foldersOnly != folder) continue;
        if (MatchesLastLevels(mask, path)) return true;
    }
    return false;
}
