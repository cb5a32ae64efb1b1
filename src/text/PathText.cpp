#include "text/PathText.h"

#include <windows.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "text/AsciiLetters.h"
#include "text/GbkChars.h"
#include "text/SameIgnoringCase.h"
#include "win/GrowingBuffer.h"

namespace {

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

// The parts between its backslashes (found character by character), each as a path of its
// own; empty parts kept.
template <PathText Path>
std::vector<Path> Components(const Path& path) {
    const auto units = Units(path);
    std::vector<Path> parts;
    std::size_t start = 0;
    for (std::size_t pos = 0;; pos = NextChar(path, pos)) {
        const bool end = pos >= units.size();
        if (end || units[pos] == '\\') {
            parts.push_back(Head(Tail(path, start), pos - start));
            if (end) return parts;
            start = pos + 1;
        }
    }
}

// Whether a part is exactly these ASCII characters.
template <PathText Path>
bool Is(const Path& part, std::string_view ascii) {
    const auto units = Units(part);
    return std::equal(units.begin(), units.end(), ascii.begin(), ascii.end(),
                      [](auto unit, char c) { return unit == static_cast<decltype(unit)>(c); });
}

template <PathText Path>
bool IsDrive(const Path& part) {
    const auto units = Units(part);
    return units.size() == 2 && units[1] == ':' &&
           IsAsciiLetter(units[0]);
}

// "X:\...".
bool StartsWithDriveRoot(const WideText& path) {
    return path.units.size() >= 3 && path.units[2] == L'\\' && IsDrive(Head(path, 2));
}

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


bool IsFullPath(const WideText& path) {
    return StartsWithDriveRoot(path) || path.units.rfind(L"\\\\", 0) == 0;
}

template <PathText Path>
bool IsRootPath(const Path& path) {
    std::vector<Path> parts = Components(path);
    while (parts.size() > 1 && parts.back().Empty()) parts.pop_back();
    if (parts.size() == 1) return parts[0].Empty() || IsDrive(parts[0]);  // "", "\", "C:", "C:\"
    if (!parts[0].Empty()) return false;                                   // "C:\x", "a\b"
    if (parts.size() < 3 || !parts[1].Empty()) return parts.size() == 2 && parts[1].Empty();  // "\x" is no root
    // "\\" followed by: "?" or "." and a drive or UNC\server\share, or server\share.
    const std::vector<Path> rest(parts.begin() + 2, parts.end());
    if (Is(rest[0], "?") || Is(rest[0], ".")) {
        if (rest.size() == 1) return true;
        if (rest.size() == 2) return IsDrive(rest[1]) || Is(rest[1], "UNC");
        if (Is(rest[1], "UNC")) return rest.size() <= 4;
        return false;
    }
    return rest.size() <= 2;
}

WideText WidePathForCall(const WideText& path) {
    const std::wstring& units = path.units;
    if (units.size() <= kLongestPlainPath) return path;
    for (std::size_t start = 0; start <= units.size();) {
        const std::size_t end = std::min(units.find(L'\\', start), units.size());
        const std::wstring part = units.substr(start, end - start);
        if (part == L"." || part == L"..") return path;
        start = end + 1;
    }
    if (StartsWithDriveRoot(path)) return WideText{L"\\\\?\\" + units};
    if (units.rfind(L"\\\\?\\", 0) == 0 || units.rfind(L"\\\\.\\", 0) == 0) return path;
    if (units.rfind(L"\\\\", 0) == 0) return WideText{L"\\\\?\\UNC\\" + units.substr(2)};
    return path;
}

bool IsWithinFolder(const WideText& path, const WideText& folder) {
    const auto asFolder = [](std::wstring units) {
        while (!units.empty() && units.back() == L'\\') units.pop_back();
        return units + L"\\";
    };
    const std::wstring inner = asFolder(path.units);
    const std::wstring outer = asFolder(folder.units);
    return inner.size() >= outer.size() && SameIgnoringCase(std::wstring_view(inner).substr(0, outer.size()), outer);
}

std::optional<std::wstring> FullPath(const std::wstring& path) {
    return FillGrowingBuffer<wchar_t>(MAX_PATH, [&](wchar_t* buffer, std::size_t size) {
        if (size > MAXDWORD) return kBufferFailed;
        const DWORD length = GetFullPathNameW(path.c_str(), static_cast<DWORD>(size), buffer, nullptr);
        return length == 0 ? kBufferFailed : std::size_t{length};
    });
}

// Every rule taking either kind of path, for both kinds.
#define PACKER_PATH_RULES(Path)                                             \
    template std::size_t FindLastBackslash(const Path&);                    \
    template bool EndsWithBackslash(const Path&);                           \
    template Path WithoutTrailingBackslash(const Path&);                    \
    template Path BeforeLastBackslash(const Path&);                         \
    template Path LastComponent(const Path&);                               \
    template Path ParentFolder(const Path&);                                \
    template bool IsRootPath(const Path&);
PACKER_PATH_RULES(Text)
PACKER_PATH_RULES(WideText)
#undef PACKER_PATH_RULES
