#include "job/settings/IniValue.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "text/AsciiLetters.h"
#include "text/Blank.h"

namespace {

std::wstring_view Trimmed(std::wstring_view text) { return WithoutBlanksAround(text, IsIniBlank); }

// Wine 8's reader folds ASCII letters only (Д and д stay apart). The settings' own names
// are Chinese, which has no case, so how far the folding reaches changes nothing for them.
bool SameName(std::wstring_view a, std::wstring_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](wchar_t x, wchar_t y) { return AsciiLower(x) == AsciiLower(y); });
}

std::wstring_view WithoutEnclosingQuotes(std::wstring_view value) {
    if (value.size() >= 2 && (value.front() == L'"' || value.front() == L'\'') && value.back() == value.front())
        return value.substr(1, value.size() - 2);
    return value;
}

}  // namespace

WideText IniValue(const WideText& file, const WideText& section, const WideText& key) {
    const std::wstring_view wantedSection(section.units);
    const std::wstring_view wantedKey(key.units);
    if (wantedSection.empty() || wantedKey.empty()) return {};

    const std::wstring_view text(file.units);
    bool inSection = false;
    for (std::size_t start = 0; start < text.size();) {
        std::size_t end = text.find_first_of(L"\r\n", start);
        if (end == std::wstring_view::npos) end = text.size();
        const std::wstring_view line = Trimmed(text.substr(start, end - start));
        start = end + 1;
        if (line.empty()) continue;

        if (line.front() == L'[') {
            const std::size_t close = line.rfind(L']');
            if (close != std::wstring_view::npos) {
                if (inSection) return {};  // the first section of the name ended without the key
                inSection = SameName(Trimmed(line.substr(1, close - 1)), wantedSection);
                continue;
            }
            // Without a ] the line is no section header: the platform reads it as a key.
        }
        if (!inSection) continue;

        const std::size_t equals = line.find(L'=');
        if (!SameName(Trimmed(line.substr(0, equals)), wantedKey)) continue;
        if (equals == std::wstring_view::npos) return {};
        return WideText{std::wstring(WithoutEnclosingQuotes(Trimmed(line.substr(equals + 1))))};
    }
    return {};
}
