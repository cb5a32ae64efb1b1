#include "text/PathText.h"

#include <windows.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "text/CodePage.h"
#include "text/GbkChars.h"
#include "win/GrowingBuffer.h"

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

// Windows' plain file calls refuse a path of MAX_PATH (260) units or more; a folder must
// leave room for a 8.3 name behind it, so CreateDirectory stops at 248.
constexpr std::size_t kLongestPlainPath = 247;

// The units of a path, walked a character at a time: code page 936 bytes by characters, so
// that a trail byte is never looked at on its own; UTF-16 by units.
std::string_view Units(const Text& path) { return path.Bytes(); }
std::wstring_view Units(const WideText& path) { return path.units; }
std::size_t NextChar(const Text& path, std::size_t pos) { return NextGbkChar(path, pos); }
std::size_t NextChar(const WideText&, std::size_t pos) { return pos + 1; }

// The path's first count units, as a path of its own.
Text Head(const Text& path, std::size_t count) { return Text(path.CStr(), count); }
WideText Head(const WideText& path, std::size_t count) { return WideText{path.units.substr(0, count)}; }
// Its units from pos on.
Text Tail(const Text& path, std::size_t pos) { return Text(path.CStr() + pos); }
WideText Tail(const WideText& path, std::size_t pos) { return WideText{path.units.substr(pos)}; }

}  // namespace

template <PathText Path>
std::size_t FindLastBackslash(const Path& path) {
    const auto units = Units(path);
    std::size_t found = kNoGbkChar;
    for (std::size_t pos = 0; pos < units.size(); pos = NextChar(path, pos))
        if (units[pos] == '\\') found = pos;
    return found;
}

template <PathText Path>
bool EndsWithBackslash(const Path& path) {
    const std::size_t last = FindLastBackslash(path);
    return last != kNoGbkChar && last + 1 == Units(path).size();
}

template <PathText Path>
Path WithoutTrailingBackslash(const Path& path) {
    return EndsWithBackslash(path) ? Head(path, Units(path).size() - 1) : Head(path, Units(path).size());
}

template <PathText Path>
Path WithOneTrailingBackslashAtMost(const Path& path) {
    Path trimmed = Head(path, Units(path).size());
    while (EndsWithBackslash(trimmed)) {
        const Path shorter = Head(trimmed, Units(trimmed).size() - 1);
        if (!EndsWithBackslash(shorter)) break;
        trimmed = shorter;
    }
    return trimmed;
}

template <PathText Path>
Path BeforeLastBackslash(const Path& path) {
    const std::size_t last = FindLastBackslash(path);
    return last == kNoGbkChar ? Path() : Head(path, last);
}

template <PathText Path>
Path LastComponent(const Path& path) {
    const Path trimmed = WithoutTrailingBackslash(path);
    const std::size_t backslash = FindLastBackslash(trimmed);
    return backslash == kNoGbkChar ? trimmed : Tail(trimmed, backslash + 1);
}

template <PathText Path>
Path ParentFolder(const Path& path) {
    const Path folder = WithoutTrailingBackslash(path);
    const std::size_t backslash = FindLastBackslash(folder);
    return backslash == kNoGbkChar ? Path() : Head(folder, backslash + 1);
}

// Every rule above, for both kinds of path.
#define PACKER_PATH_RULES(Path)                                             \
    template std::size_t FindLastBackslash(const Path&);                    \
    template bool EndsWithBackslash(const Path&);                           \
    template Path WithoutTrailingBackslash(const Path&);                    \
    template Path WithOneTrailingBackslashAtMost(const Path&);              \
    template Path BeforeLastBackslash(const Path&);                         \
    template Path LastComponent(const Path&);                               \
    template Path ParentFolder(const Path&);
PACKER_PATH_RULES(Text)
PACKER_PATH_RULES(WideText)
#undef PACKER_PATH_RULES

bool IsFullPath(const WideText& path) {
    const std::wstring& units = path.units;
    const bool drive = units.size() >= 3 && units[1] == L':' && units[2] == L'\\' &&
                       ((units[0] >= L'A' && units[0] <= L'Z') || (units[0] >= L'a' && units[0] <= L'z'));
    return drive || units.rfind(L"\\\\", 0) == 0;
}

Text WithBackslashes(const Text& path) {
    std::string bytes = path.Bytes();
    for (char& c : bytes)
        if (c == '/') c = '\\';
    return Text(std::move(bytes));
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

WideText WidePathForCall(const Text& path) { return WidePathForCall(TextToWide(path)); }

WideText WidePathForCall(const WideText& path) {
    const std::wstring& units = path.units;
    if (units.size() <= kLongestPlainPath) return path;
    for (std::size_t start = 0; start <= units.size();) {
        const std::size_t end = std::min(units.find(L'\\', start), units.size());
        const std::wstring part = units.substr(start, end - start);
        if (part == L"." || part == L"..") return path;
        start = end + 1;
    }
    const bool drive = units.size() >= 3 && units[1] == L':' && units[2] == L'\\' &&
                       ((units[0] >= L'A' && units[0] <= L'Z') || (units[0] >= L'a' && units[0] <= L'z'));
    if (drive) return WideText{L"\\\\?\\" + units};
    if (units.rfind(L"\\\\?\\", 0) == 0 || units.rfind(L"\\\\.\\", 0) == 0) return path;
    if (units.rfind(L"\\\\", 0) == 0) return WideText{L"\\\\?\\UNC\\" + units.substr(2)};
    return path;
}

std::optional<std::wstring> FullPath(const std::wstring& path) {
    return FillGrowingBuffer<wchar_t>(MAX_PATH, [&](wchar_t* buffer, std::size_t size) {
        if (size > MAXDWORD) return kBufferFailed;
        const DWORD length = GetFullPathNameW(path.c_str(), static_cast<DWORD>(size), buffer, nullptr);
        return length == 0 ? kBufferFailed : std::size_t{length};
    });
}
