#include "archiver/ArchiverArgument.h"

#include <algorithm>
#include <string>

namespace {

// Characters Rar.exe splits on or unquotes, and characters cmd.exe acts on outside quotes.
// "%" is not here: cmd.exe expands it even inside quotes, so the interpreter layer
// neutralises it for the whole line. In UTF-16 no unit of another character is one of them.
bool NeedsQuotes(const std::wstring& units) {
    static const std::wstring special = L" \t\"&|<>^()!,;=";
    return std::ranges::any_of(units, [](wchar_t unit) { return unit < 0x20 || special.find(unit) != std::wstring::npos; });
}

}  // namespace

WideText QuoteArchiverArgument(const WideText& value) {
    if (!value.Empty() && !NeedsQuotes(value.units)) return value;
    return QuoteArchiverPath(value);
}

WideText QuoteArchiverPath(const WideText& value) {
    const std::wstring& units = value.units;

    // Rar.exe reads two quotes in a row as one literal quote, inside quotes or not, and a
    // lone quote as a toggle. A value made only of quotes needs no toggles at all; wrapping
    // it would merge the opening quote into the first pair.
    if (!units.empty() && std::ranges::all_of(units, [](wchar_t c) { return c == L'"'; }))
        return WideText{std::wstring(units.size() * 2, L'"')};

    std::wstring quoted = L"\"";
    for (wchar_t c : units) {
        quoted += c;
        if (c == L'"') quoted += L'"';
    }
    quoted += L'"';
    return WideText{std::move(quoted)};
}
