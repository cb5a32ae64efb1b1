#include "archiver/NamedFiles.h"

#include <cstdint>

#include "text/AsciiLetters.h"
#include "text/CodePage.h"
#include "text/GbkChars.h"

namespace {

// Longer than any path the archiver prints (32,767 units, two bytes each, and its words).
constexpr std::size_t kLongestLine = 70000;

// Where a full path starts in the line, searched at the start of each character only: a
// trail byte of code page 936 can be a letter or a backslash.
std::size_t PathStart(const Text& line) {
    const std::string& bytes = line.Bytes();
    for (std::size_t i = 0; i + 2 < bytes.size(); i = NextGbkChar(line, i)) {
        if (IsAsciiLetter(static_cast<unsigned char>(bytes[i])) && bytes[i + 1] == ':' && bytes[i + 2] == '\\') return i;
        if (bytes[i] == '\\' && bytes[i + 1] == '\\') return i;
    }
    return std::string::npos;
}

}  // namespace

void NamedFiles::Read(const Bytes& chunk) {
    for (const std::uint8_t byte : chunk.data) {
        const char c = static_cast<char>(byte);
        if (c == '\n') {
            if (!overlong_) EndLine(line_);
            line_.clear();
            overlong_ = false;
        } else if (!overlong_) {
            line_.push_back(c);
            if (line_.size() > kLongestLine) {
                overlong_ = true;
                line_.clear();
            }
        }
    }
}

void NamedFiles::EndLine(const std::string& line) {
    if (paths_.size() >= kMostNamed) return;
    // A packed file's line: its progress field is rewritten after backspaces.
    if (line.find('\b') != std::string::npos) return;
    std::string trimmed = line;
    while (!trimmed.empty() && (trimmed.back() == '\r' || trimmed.back() == ' ')) trimmed.pop_back();
    const Text text(trimmed);
    const std::size_t start = PathStart(text);
    if (start != std::string::npos) paths_.push_back(TextToWide(Text(trimmed.substr(start))));
}

std::vector<WideText> NamedFiles::Paths() const {
    NamedFiles ended = *this;
    if (!overlong_) ended.EndLine(line_);
    return ended.paths_;
}
