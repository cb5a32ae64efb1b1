#include "archiver/StoredSwitches.h"

#include <algorithm>

#include "archiver/ArchiverArgument.h"

namespace {

// Well below the 1,023 characters the archiver reads of one value.
constexpr std::size_t kLongestValue = 1000;

Text Switch(const Text& value) { return Text(" -ms") + QuoteArchiverArgument(value); }

}  // namespace

std::size_t LengthOnInterpreterLine(const Text& text) {
    const std::string& bytes = text.Bytes();
    return bytes.size() + 7 * static_cast<std::size_t>(std::ranges::count(bytes, '%'));
}

Text StoredSwitches(const std::vector<Text>& masks, std::size_t room) {
    Text written;
    Text value;
    const auto used = [&](const Text& open) { return LengthOnInterpreterLine(written + (open.Empty() ? Text() : Switch(open))); };
    for (const Text& mask : masks) {
        if (mask.Empty() || mask.Size() > kLongestValue) continue;
        Text longer = value.Empty() ? mask : value + Text(";") + mask;
        if (longer.Size() > kLongestValue) {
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
