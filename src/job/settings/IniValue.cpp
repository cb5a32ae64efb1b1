#include "job/settings/IniValue.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include "text/AsciiLetters.h"
#include "text/Blank.h"

namespace {

// A Chinese input method in full-width mode types these for the keys [ ] and =.
constexpr std::wstring_view kOpenBrackets = L"[\u3010\uFF3B";   // [ 【 ［
constexpr std::wstring_view kCloseBrackets = L"]\u3011\uFF3D";  // ] 】 ］
constexpr std::wstring_view kEqualsSigns = L"=\uFF1D";          // = ＝

std::wstring_view Trimmed(std::wstring_view text) { return WithoutBlanksAround(text, IsSettingsBlank); }

std::wstring_view WithoutEnclosingQuotes(std::wstring_view value) {
    if (value.size() >= 2 && (value.front() == L'"' || value.front() == L'\'') && value.back() == value.front())
        return value.substr(1, value.size() - 2);
    return value;
}

// The name of the section a line's header names, or absent for a line that is no header.
// Without a closing bracket the line is no section header: the platform reads it as a key.
std::optional<std::wstring_view> HeaderName(std::wstring_view line) {
    if (line.empty() || kOpenBrackets.find(line.front()) == std::wstring_view::npos) return std::nullopt;
    const std::size_t close = line.find_last_of(kCloseBrackets);
    if (close == std::wstring_view::npos || close == 0) return std::nullopt;
    return Trimmed(line.substr(1, close - 1));
}

IniLine LineOf(std::wstring_view line) {
    const std::size_t equals = line.find_first_of(kEqualsSigns);
    IniLine read{std::wstring(Trimmed(line.substr(0, equals))), std::nullopt, std::wstring(line)};
    if (equals != std::wstring_view::npos) {
        std::wstring_view value = WithoutEnclosingQuotes(Trimmed(line.substr(equals + 1)));
        value = value.substr(0, value.find(L'\0'));
        read.value = std::wstring(value);
    }
    return read;
}

}  // namespace

// Wine 8's reader folds ASCII letters only (Д and д stay apart). The settings' own names
// are Chinese, which has no case, so how far the folding reaches changes nothing for them.
bool SameIniName(std::wstring_view a, std::wstring_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](wchar_t x, wchar_t y) { return AsciiLower(x) == AsciiLower(y); });
}

IniFile ReadIni(const WideText& file) {
    const std::wstring_view text(file.units);
    IniFile read;
    for (std::size_t start = 0; start < text.size();) {
        std::size_t end = text.find_first_of(L"\r\n", start);
        if (end == std::wstring_view::npos) end = text.size();
        const std::wstring_view line = Trimmed(text.substr(start, end - start));
        start = end + 1;
        if (line.empty()) continue;
        if (const std::optional<std::wstring_view> name = HeaderName(line))
            read.sections.push_back({std::wstring(*name), {}});
        else
            (read.sections.empty() ? read.outside : read.sections.back().lines).push_back(LineOf(line));
    }
    return read;
}

const IniSection* FirstSection(const IniFile& file, std::wstring_view name) {
    for (const IniSection& section : file.sections)
        if (SameIniName(section.name, name)) return &section;
    return nullptr;
}

WideText IniValue(const WideText& file, const WideText& section, const WideText& key) {
    return IniEntry(file, section, key).value_or(WideText());
}

std::optional<WideText> IniEntry(const WideText& file, const WideText& section, const WideText& key) {
    if (section.Empty() || key.Empty()) return std::nullopt;
    const IniFile read = ReadIni(file);
    const IniSection* found = FirstSection(read, section.units);
    if (!found) return std::nullopt;
    for (const IniLine& line : found->lines)
        if (SameIniName(line.name, key.units)) return WideText{line.value.value_or(std::wstring())};
    return std::nullopt;
}
