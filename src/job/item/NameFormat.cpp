#include "job/item/NameFormat.h"

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "archiver/ComposeArchiverCommand.h"
#include "text/AsciiLetters.h"
#include "text/CodePage.h"
#include "text/Digits.h"
#include "text/FileNameUnits.h"

namespace {

const std::wstring kDefaultWithPassword = L"{名称}（密码：{密码}）";
const std::wstring kDefaultWithoutPassword = L"{名称}";

// Characters no file name can hold, "\" and "/" among them, which would add a component.
bool FitsFileName(const std::wstring& part) { return std::ranges::none_of(part, IsNoFileNameUnit); }

std::wstring Digits(unsigned value, int width) {
    wchar_t digits[16];
    std::swprintf(digits, std::size(digits), L"%0*u", width, value);
    return digits;
}

std::optional<std::wstring> ValueOf(std::wstring_view placeholder, const NameValues& values) {
    const NameMoment& m = values.moment;
    if (placeholder == kNamePlaceholder) return values.name.units;
    if (placeholder == kPasswordPlaceholder) return values.password.units;
    if (placeholder == kDatePlaceholder) return Digits(m.year, 4) + L"-" + Digits(m.month, 2) + L"-" + Digits(m.day, 2);
    if (placeholder == kTimePlaceholder) return Digits(m.hour, 2) + Digits(m.minute, 2) + Digits(m.second, 2);
    if (placeholder == kRandomPlaceholder) return values.random.units;
    return std::nullopt;
}

// The pattern with each placeholder replaced; absent when a { opens none.
std::optional<std::wstring> Filled(const std::wstring& pattern, const NameValues& values) {
    std::wstring name;
    for (std::size_t at = 0; at < pattern.size();) {
        const std::size_t open = pattern.find(L'{', at);
        name += pattern.substr(at, open == std::wstring::npos ? open : open - at);
        if (open == std::wstring::npos) break;
        const std::size_t close = pattern.find(L'}', open);
        if (close == std::wstring::npos) return std::nullopt;
        const std::optional<std::wstring> value =
            ValueOf(std::wstring_view(pattern).substr(open + 1, close - open - 1), values);
        if (!value) return std::nullopt;
        name += *value;
        at = close + 1;
    }
    return name;
}

// Windows opens the device, not a file, for these names before any extension: "NUL.rar"
// is NUL. Blanks after the name count for nothing either ("CON .rar").
bool IsDeviceName(const std::wstring& stem) {
    std::wstring base = stem.substr(0, stem.find(L'.'));
    while (!base.empty() && base.back() == L' ') base.pop_back();
    for (wchar_t& unit : base) unit = AsciiLower(unit);
    if (base == L"con" || base == L"prn" || base == L"aux" || base == L"nul") return true;
    if (base.size() != 4 || (base.compare(0, 3, L"com") != 0 && base.compare(0, 3, L"lpt") != 0)) return false;
    // The superscript digits ¹ ² ³ count as digits there too.
    const wchar_t digit = base[3];
    return IsDecimalDigit(digit) || digit == L'\u00B9' || digit == L'\u00B2' || digit == L'\u00B3';
}

NoArchiveBecause WhyNotAName(const std::wstring& stem) {
    if (stem.empty()) return NoArchiveBecause::NameFormatEmpty;
    if (stem.find_first_of(L"\\/") != std::wstring::npos || stem.find_first_not_of(L'.') == std::wstring::npos)
        return NoArchiveBecause::NameFormatElsewhere;
    if (!FitsFileName(stem) || !WideToUtf8Exactly(WideText{stem})) return NoArchiveBecause::NameFormatCharacters;
    if (stem.back() == L'.' || stem.back() == L' ') return NoArchiveBecause::NameFormatEnd;
    if (IsDeviceName(stem)) return NoArchiveBecause::NameFormatReserved;
    if (stem.size() > kLongestArchiveStem) return NoArchiveBecause::NameFormatTooLong;
    return NoArchiveBecause::Unstated;
}

}  // namespace

NameMoment LocalMoment() {
    SYSTEMTIME now{};
    GetLocalTime(&now);
    return {now.wYear, now.wMonth, now.wDay, now.wHour, now.wMinute, now.wSecond};
}

// No password (密码= or only blanks) makes the plain name: a name that says （密码：） would
// tell the receiver the archive is locked.
WideText NamePattern(const Settings& settings) {
    if (!settings.nameFormat.Empty()) return settings.nameFormat;
    const bool noPassword = settings.randomPasswordLength == 0 && IsBlankPassword(settings.password);
    return WideText{settings.nameShowsPassword && !noPassword ? kDefaultWithPassword : kDefaultWithoutPassword};
}

bool NameUses(const WideText& pattern, const wchar_t* placeholder) {
    return pattern.units.find(L"{" + std::wstring(placeholder) + L"}") != std::wstring::npos;
}

ArchiveStem ArchiveStemFor(const Settings& settings, const NameValues& values) {
    const bool own = !settings.nameFormat.Empty();
    const WideText pattern = NamePattern(settings);
    const std::optional<std::wstring> stem = Filled(pattern.units, values);
    if (!stem) return {{}, NoArchiveBecause::NameFormatUnknown};
    // A password shown in the name would otherwise make it another path, or no name at all.
    if (NameUses(pattern, kPasswordPlaceholder) && !FitsFileName(values.password.units))
        return {{}, own ? NoArchiveBecause::PasswordNotInNameFormat : NoArchiveBecause::PasswordNotInName};
    if (own) {
        if (const NoArchiveBecause why = WhyNotAName(*stem); why != NoArchiveBecause::Unstated) return {{}, why};
    }
    return {WideText{*stem}};
}
