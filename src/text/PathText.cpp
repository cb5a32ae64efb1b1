#include "text/PathText.h"

#include <string>
#include <vector>

#include "text/CodePage.h"
#include "text/GbkChars.h"

namespace {

// The path split at its backslashes (character-wise), empty components kept.
std::vector<std::string> Components(const Text& path) {
    std::vector<std::string> parts(1);
    for (std::size_t pos = 0; pos < path.Size();) {
        const std::size_t next = NextGbkChar(path, pos);
        if (next == pos + 1 && path.Bytes()[pos] == '\\')
            parts.emplace_back();
        else
            parts.back().append(path.Bytes(), pos, next - pos);
        pos = next;
    }
    return parts;
}

bool IsDrive(const std::string& part) {
    return part.size() == 2 && part[1] == ':' &&
           ((part[0] >= 'A' && part[0] <= 'Z') || (part[0] >= 'a' && part[0] <= 'z'));
}

bool IsDotComponent(const std::string& part) { return part == "." || part == ".."; }

// Windows' plain file calls refuse a path of MAX_PATH (260) units or more; a folder must
// leave room for a 8.3 name behind it, so CreateDirectory stops at 248.
constexpr std::size_t kLongestPlainPath = 247;

}  // namespace

std::size_t FindLastBackslash(const Text& path) {
    std::size_t found = kNoGbkChar;
    for (std::size_t pos = 0; pos < path.Size(); pos = NextGbkChar(path, pos))
        if (path.Bytes()[pos] == '\\') found = pos;
    return found;
}

bool EndsWithBackslash(const Text& path) {
    const std::size_t last = FindLastBackslash(path);
    return last != kNoGbkChar && last + 1 == path.Size();
}

Text WithoutTrailingBackslash(const Text& path) {
    return EndsWithBackslash(path) ? Text(path.CStr(), path.Size() - 1) : path;
}

Text BeforeLastBackslash(const Text& path) {
    const std::size_t last = FindLastBackslash(path);
    return last == kNoGbkChar ? Text() : Text(path.CStr(), last);
}

Text LastComponent(const Text& path) {
    const Text trimmed = WithoutTrailingBackslash(path);
    const std::size_t backslash = FindLastBackslash(trimmed);
    return backslash == kNoGbkChar ? trimmed : Text(trimmed.CStr() + backslash + 1);
}

Text ParentFolder(const Text& path) {
    const Text folder = WithoutTrailingBackslash(path);
    const std::size_t backslash = FindLastBackslash(folder);
    return backslash == kNoGbkChar ? Text() : Text(folder.CStr(), backslash + 1);
}

Text WithBackslashes(const Text& path) {
    std::string bytes = path.Bytes();
    for (char& c : bytes)
        if (c == '/') c = '\\';
    return Text(std::move(bytes));
}

Text WithOneTrailingBackslashAtMost(const Text& path) {
    Text trimmed = path;
    while (EndsWithBackslash(trimmed)) {
        const Text shorter(trimmed.CStr(), trimmed.Size() - 1);
        if (!EndsWithBackslash(shorter)) break;
        trimmed = shorter;
    }
    return trimmed;
}

bool IsRootPath(const Text& path) {
    std::vector<std::string> parts = Components(path);
    while (parts.size() > 1 && parts.back().empty()) parts.pop_back();
    if (parts.size() == 1) return parts[0].empty() || IsDrive(parts[0]);  // "", "\", "C:", "C:\"
    if (!parts[0].empty()) return false;                                   // "C:\x", "a\b"
    if (parts.size() < 3 || !parts[1].empty()) return parts.size() == 2 && parts[1].empty();  // "\x" is no root
    // "\\" followed by: "?" or "." and a drive or UNC\server\share, or server\share.
    const std::vector<std::string> rest(parts.begin() + 2, parts.end());
    if (rest[0] == "?" || rest[0] == ".") {
        if (rest.size() == 1) return true;
        if (rest.size() == 2) return IsDrive(rest[1]) || rest[1] == "UNC";
        if (rest[1] == "UNC") return rest.size() <= 4;
        return false;
    }
    return rest.size() <= 2;
}

WideText WidePathForCall(const Text& path) {
    WideText wide = TextToWide(path);
    if (wide.units.size() <= kLongestPlainPath + 1) return wide;  // the terminator counted
    const std::vector<std::string> parts = Components(path);
    for (const std::string& part : parts)
        if (IsDotComponent(part)) return wide;
    const std::wstring& units = wide.units;
    if (units.size() >= 3 && units[1] == L':' && units[2] == L'\\' && IsDrive(parts[0]))
        return WideText{L"\\\\?\\" + units};
    if (units.rfind(L"\\\\?\\", 0) == 0 || units.rfind(L"\\\\.\\", 0) == 0) return wide;
    if (units.rfind(L"\\\\", 0) == 0) return WideText{L"\\\\?\\UNC\\" + units.substr(2)};
    return wide;
}
