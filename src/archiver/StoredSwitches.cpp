#include "archiver/StoredSwitches.h"

#include <algorithm>

#include "archiver/ArchiverArgument.h"

namespace {

// Well below the 1,023 characters the archiver reads of one value.
constexpr std::size_t kLongestValue = 1000;

WideText Switch(const WideText& value) { return WideText{L" -ms"} + QuoteArchiverArgument(value); }

}  // namespace

std::size_t LengthOnInterpreterLine(const WideText& text) {
    const std::wstring& units = text.units;
    return units.size() + 7 * static_cast<std::size_t>(std::ranges::count(units, L'%'));
}

WideText StoredSwitches(const std::vector<WideText>& masks, std::size_t room) {
    WideText written;
    WideText value;
    const auto used = [&](const WideText& open) {
        return LengthOnInterpreterLine(written + (open.Empty() ? WideText() : Switch(open)));
    };
    for (const WideText& mask : masks) {
        if (mask.Empty() || mask.units.size() > kLongestValue) continue;
        WideText longer = value.Empty() ? mask : value + WideText{L";"} + mask;
        if (longer.units.size() > kLongestValue) {
            if (used(value) + LengthOnInterpreterLine(Switch(mask)) > room) continue;
            written += Switch(value);
            value = mask;
            continue;
        }
        if (used(longer) <= room) value = std::move(longer);
    }
    if (!value.Empty()) written += Switch(value);
    return written;
}
