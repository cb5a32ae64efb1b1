#include "text/SavedText.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>

#include "text/CodePage.h"

namespace {

bool StartsWith(const Bytes& bytes, std::initializer_list<std::uint8_t> mark) {
    return bytes.Size() >= mark.size() && std::equal(mark.begin(), mark.end(), bytes.data.begin());
}

Bytes After(const Bytes& bytes, std::size_t count) { return Bytes{{bytes.data.begin() + count, bytes.data.end()}}; }

bool IsContinuation(std::uint8_t byte) { return (byte & 0xC0) == 0x80; }

}  // namespace

bool IsValidUtf8(const Bytes& bytes) {
    const std::vector<std::uint8_t>& b = bytes.data;
    std::size_t i = 0;
    while (i < b.size()) {
        const std::uint8_t lead = b[i];
        if (lead < 0x80) {
            ++i;
            continue;
        }
        std::size_t length = 0;
        std::uint8_t low = 0x80, high = 0xBF;  // the second byte's range
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            if (lead == 0xE0) low = 0xA0;   // overlong below U+0800
            if (lead == 0xED) high = 0x9F;  // surrogates U+D800-DFFF
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            if (lead == 0xF0) low = 0x90;   // overlong below U+10000
            if (lead == 0xF4) high = 0x8F;  // above U+10FFFF
        } else {
            return false;
        }
        if (i + length > b.size() || b[i + 1] < low || b[i + 1] > high) return false;
        for (std::size_t k = 2; k < length; ++k)
            if (!IsContinuation(b[i + k])) return false;
        i += length;
    }
    return true;
}

SavedEncoding DetectSavedEncoding(const Bytes& file) {
    if (StartsWith(file, {0xEF, 0xBB, 0xBF})) return SavedEncoding::Utf8;
    if (StartsWith(file, {0xFF, 0xFE})) return SavedEncoding::Utf16Le;
    if (StartsWith(file, {0xFE, 0xFF})) return SavedEncoding::Utf16Be;
    const bool beyondAscii = std::any_of(file.data.begin(), file.data.end(), [](std::uint8_t b) { return b >= 0x80; });
    return beyondAscii && IsValidUtf8(file) ? SavedEncoding::Utf8 : SavedEncoding::Gbk;
}

WideText DecodeSavedText(const Bytes& file) {
    switch (DetectSavedEncoding(file)) {
        case SavedEncoding::Utf16Le: return Utf16BytesToWide(After(file, 2), false);
        case SavedEncoding::Utf16Be: return Utf16BytesToWide(After(file, 2), true);
        case SavedEncoding::Utf8:
            return Utf8ToWide(StartsWith(file, {0xEF, 0xBB, 0xBF}) ? After(file, 3) : file);
        case SavedEncoding::Gbk: break;
    }
    // A Text ends at its first NUL, which a text file does not hold.
    return TextToWide(Text(std::string(file.data.begin(), file.data.end())));
}
