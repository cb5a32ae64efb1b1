#include "job/settings/IniValue.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include "text/AsciiLetters.h"
#include "text/Blank.h"

namespace {

std::wstring_view Trimmed(std::wstring_view text) { return WithoutBlanksAround(text, IsIniBlank); }

std::wstring_view WithoutEnclosingQuotes(std::wstring_view value) {
    if (value.size() >= 2 && (value.front() == L'"' || value.front() == L'\'') && value.back() == value.front())
        return value.substr(1, value.size() - 2);
    return value;
}

// The name of the section a line's header names, or absent for a line that is no header.
// Without a ] the line is no section header: the platform reads it as a key.
std::optional<std::wstring_view> HeaderName(std::wstring_view line) {
    if (line.empty() || line.front() != L'[') return std::nullopt;
    const std::size_t close = line.rfind(L']');
    if (close == std::wstring_view::npos) return std::nullopt;
    return Trimmed(line.substr(1, close - 1));
}

// Calls line(trimmed) for every line of the file that is not blank, until it answers false.
template <typename Line>
void ForEachLine(std::wstring_view text, Line line) {
    for (std::size_t start = 0; start < text.size();) {
        std::size_t end = text.find_first_of(L"\r\n", start);
        if (end == std::wstring_view::npos) end = text.size();
        const std::wstring_view trimmed = Trimmed(text.substr(start, end - start));
        start = end + 1;
        if (!trimmed.empty() && !line(trimmed)) return;
    }
}

}  // namespace

// Wine 8's reader folds ASCII letters only (Д and д stay apart). The settings' own names
// are Chinese, which has no case, so how far the folding reaches changes nothing for them.
bool SameIniName(std::wstring_view a, std::wstring_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](wchar_t x, wchar_t y) { return AsciiLower(x) == AsciiLower(y); });
}

WideText IniValue(const WideText& file, const WideText& section, const WideText& key) {
    return IniEntry(file, section, key).value_or(WideText());
}

std::vector<WideText> IniSections(const WideText& file) {
    std::vector<WideText> names;
    ForEachLine(file.units, [&](std::wstring_view line) {
        if (const std::optional<std::wstring_view> name = HeaderName(line)) names.push_back(WideText{std::wstring(*name)});
        return true;
    });
    return names;
}

std::optional<WideText> IniEntry(const WideText& file, const WideText& section, const WideText& key) {
    const std::wstring_view wantedSection(section.units);
    const std::wstring_view wantedKey(key.units);
    if (wantedSection.empty() || wantedKey.empty()) return std::nullopt;

    bool inSection = false;
    std::optional<WideText> found;
    ForEachLine(file.units, [&](std::wstring_view line) {
        if (const std::optional<std::wstring_view> name = HeaderName(line)) {
            // Only the first section of the name is searched: it ended without the key.
            if (inSection) return false;
            inSection = SameIniName(*name, wantedSection);
            return true;
        }
        if (!inSection) return true;
        const std::size_t equals = line.find(L'=');
        if (!SameIniName(Trimmed(line.substr(0, equals)), wantedKey)) return true;
        found = equals == std::wstring_view::npos
                    ? WideText()
                    : WideText{std::wstring(WithoutEnclosingQuotes(Trimmed(line.substr(equals + 1))))};
        return false;
    });
    return found;
}
