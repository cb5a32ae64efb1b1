#include "text/GbkChars.h"

bool IsGbkLeadByte(unsigned char byte) { return byte >= 0x81 && byte <= 0xFE; }

std::size_t NextGbkChar(const Text& text, std::size_t pos) {
    const std::string& bytes = text.Bytes();
    if (pos >= bytes.size()) return bytes.size();
    return IsGbkLeadByte(static_cast<unsigned char>(bytes[pos])) && pos + 1 < bytes.size() ? pos + 2 : pos + 1;
}
