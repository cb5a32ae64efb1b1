#include "job/DroppedItem.h"

#include <string>

#include "text/CodePage.h"
#include "text/PathText.h"

namespace {

bool SurvivesCodePage(const WideText& argument, const Text& path) {
    const WideText back = TextToWide(path);
    const std::wstring original = argument.units.substr(0, argument.units.find(L'\0'));
    const std::wstring converted = back.units.substr(0, back.units.find(L'\0'));
    return original == converted;
}

}  // namespace

std::optional<Text> DroppedItemPath(const std::vector<WideText>& arguments) {
    if (arguments.size() != 1) return std::nullopt;
    const Text converted = WideToText(arguments.front(), kCodePageGbk);
    if (converted.Empty() || !SurvivesCodePage(arguments.front(), converted)) return std::nullopt;
    // Explorer hands a dropped drive over as "Q:\", whose backslash CommandLineToArgvW
    // reads as an escaped quote, giving Q:". No file name holds a quote, so a final one can
    // only be that backslash.
    std::string bytes = converted.Bytes();
    if (bytes.back() == '"') bytes.back() = '\\';
    const Text path = WithOneTrailingBackslashAtMost(WithBackslashes(Text(std::move(bytes))));
    if (IsRootPath(path)) return std::nullopt;
    return path;
}
