#include "rarargs/SplitRarCommandLine.h"

namespace {
bool IsBlank(wchar_t c) { return c == L' ' || c == L'\t'; }
}  // namespace

std::vector<std::wstring> SplitRarCommandLine(std::wstring_view commandLine) {
    std::vector<std::wstring> items;
    std::size_t at = 0;
    const std::size_t end = commandLine.size();
    for (;;) {
        while (at < end && IsBlank(commandLine[at])) ++at;
        if (at == end) return items;
        std::wstring item;
        bool quoted = false;
        for (; at < end && (quoted || !IsBlank(commandLine[at])); ++at) {
            const wchar_t c = commandLine[at];
            if (c != L'"') {
                item += c;
            } else if (at + 1 < end && commandLine[at + 1] == L'"') {
                item += L'"';
                ++at;
            } else {
                quoted = !quoted;
            }
        }
        items.push_back(std::move(item));
    }
}
