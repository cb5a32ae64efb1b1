#include "archiver/ArchiverArgument.h"

#include <algorithm>

#include "text/GbkChars.h"

namespace {

// Characters Rar.exe splits on or unquotes, and characters cmd.exe acts on outside quotes.
// "%" is not here: cmd.exe expands it even inside quotes, so the interpreter layer
// neutralises it for the whole line.
bool NeedsQuotes(const std::string& bytes) {
    static const std::string special = " \t\"&|<>^()!,;=";
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        if (IsGbkLeadByte(byte)) {
            ++i;  // the trail byte of a GBK character may be 0x5E or 0x7C; cmd reads it as part of the character
            continue;
        }
        if (byte < 0x20 || special.find(static_cast<char>(byte)) != std::string::npos) return true;
    }
    return false;
}

}  // namespace

Text QuoteArchiverArgument(const Text& value) {
    if (!value.Empty() && !NeedsQuotes(value.Bytes())) return value;
    return QuoteArchiverPath(value);
}

Text QuoteArchiverPath(const Text& value) {
    const std::string& bytes = value.Bytes();

    // Rar.exe reads two quotes in a row as one literal quote, inside quotes or not, and a
    // lone quote as a toggle. A value made only of quotes needs no toggles at all; wrapping
    // it would merge the opening quote into the first pair.
    if (!bytes.empty() && std::all_of(bytes.begin(), bytes.end(), [](char c) { return c == '"'; }))
        return Text(std::string(bytes.size() * 2, '"'));

    std::string quoted = "\"";
    for (char c : bytes) {
        quoted += c;
        if (c == '"') quoted += '"';
    }
    quoted += '"';
    return Text(std::move(quoted));
}
