#include "text/GbkChars.h"

namespace {
bool IsLeadByte(char byte) {
    const auto value = static_cast<unsigned char>(byte);
    return value >= 0x81 && value <= 0xFE;
}
}  // namespace

std::size_t NextGbkChar(const Text& text, std::size_t pos) {
    const std::string& bytes = text.Bytes();
    if (pos >= bytes.size()) return bytes.size();
    return IsLeadByte(bytes[pos]) && pos + 1 < bytes.size() ? pos + 2 : pos + 1;
}

std::size_t FindLastBackslash(const Text& text) {
    std::size_t found = kNoGbkChar;
    for (std::size_t pos = 0; pos < text.Size(); pos = NextGbkChar(text, pos))
        if (text.Bytes()[pos] == '\\') found = pos;
    return found;
}

bool EndsWithBackslash(const Text& text) {
    const std::size_t last = FindLastBackslash(text);
    return last != kNoGbkChar && last + 1 == text.Size();
}

bool ContainsAtCharStart(const Text& text, const Text& part) {
    for (std::size_t pos = 0; pos < text.Size(); pos = NextGbkChar(text, pos))
        if (text.Bytes().compare(pos, part.Size(), part.Bytes()) == 0) return true;
    return part.Empty();
}
