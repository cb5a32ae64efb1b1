#include "text/GbkChars.h"

bool IsGbkLeadByte(unsigned char byte) { return byte >= 0x81 && byte <= 0xFE; }

std::size_t NextGbkChar(const Text& text, std::size_t pos) {
    const std::string& bytes = text.Bytes();
    if (pos >= bytes.size()) return bytes.size();
    return IsGbkLeadByte(static_cast<unsigned char>(bytes[pos])) && pos + 1 < bytes.size() ? pos + 2 : pos + 1;
}

bool ContainsAtCharStart(const Text& text, const Text& part) {
    for (std::size_t pos = 0; pos < text.Size(); pos = NextGbkChar(text, pos))
        if (text.Bytes().compare(pos, part.Size(), part.Bytes()) == 0) return true;
    return part.Empty();
}
