#include "text/PathText.h"

#include <windows.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "text/AsciiLetters.h"
#include "text/SameIgnoringCase.h"
#include "win/GrowingBuffer.h"

namespace {

// Windows' plain file calls refuse a path of MAX_PATH (260) units or more; a folder must
// leave room for a 8.3 name behind it, so CreateDirectory stops at 248.
constexpr std::size_t kLongestPlainPath = 247;

// The path's first count units, as a path of its own.
WideText Head(const WideText& path, std::size_t count) { return WideText{path.units.substr(0, count)}; }
// Its units from pos on.
WideText Tail(const WideText& path, std::size_t pos) { return WideText{path.units.substr(pos)}; }

// The parts between its backslashes, each as a path of its own; empty parts kept.
std::vector<WideText> Components(const WideText& path) {
    const std::wstring& units = path.units;
    std::vector<WideText> parts;
    std::size_t start = 0;
    for (std::size_t pos = 0;; ++pos) {
        const bool end = pos >= units.size();
        if (end || units[pos] == L'\\') {
            parts.push_back(Head(Tail(path, start), pos - start));
            if (end) return parts;
            start = pos + 1;
        }
    }
}

// Whether a part is exactly these ASCII characters.
bool Is(const WideText& part, std::wstring_view ascii) { return part.units == ascii; }

bool IsDrive(const WideText& part) {
    const std::wstring& units = part.units;
    return units.size() == 2 && units[1] == L':' && IsAsciiLetter(units[0]);
}

// "X:\...".
bool StartsWithDriveRoot(const WideText& path) {
    return path.units.size() >= 3 && path.units[2] == L'\\' && IsDrive(Head(path, 2));
}

}  // namespace

std::size_t FindLastBackslash(const WideText& path) { return path.units.rfind(L'\\'); }

bool EndsWithBackslash(const WideText& path) { return !path.units.empty() && path.units.back() == L'\\'; }

WideText WithoutTrailingBackslash(const WideText& path) {
    return EndsWithBackslash(path) ? Head(path, path.units.size() - 1) : path;
}

WideText BeforeLastBackslash(const WideText& path) {
    const std::size_t last = FindLastBackslash(path);
    return last == std::wstring::npos ? WideText() : Head(path, last);
}

WideText LastComponent(const WideText& path) {
    const WideText trimmed = WithoutTrailingBackslash(path);
    const std::size_t backslash = FindLastBackslash(trimmed);
    return backslash == std::wstring::npos ? trimmed : Tail(trimmed, backslash + 1);
}

WideText ParentFolder(const WideText& path) {
    const WideText folder = WithoutTrailingBackslash(path);
    const std::size_t backslash = FindLastBackslash(folder);
    return backslash == std::wstring::npos ? WideText() : Head(folder, backslash + 1);
}

bool IsFullPath(const WideText& path) {
    return StartsWithDriveRoot(path) || path.units.rfind(L"\\\\", 0) == 0;
}

bool IsRootPath(const WideText& path) {
    std::vector<WideText> parts = Components(path);
    while (parts.size() > 1 && parts.back().Empty()) parts.pop_back();
    if (parts.size() == 1) return parts[0].Empty() || IsDrive(parts[0]);  // "", "\", "C:", "C:\"
    if (!parts[0].Empty()) return false;                                   // "C:\x", "a\b"
    if (parts.size() < 3 || !parts[1].Empty()) return parts.size() == 2 && parts[1].Empty();  // "\x" is no root
    // "\\" followed by: "?" or "." and a drive or UNC\server\share, or server\share.
    const std::vector<WideText> rest(parts.begin() + 2, parts.end());
    if (Is(rest[0], L"?") || Is(rest[0], L".")) {
        if (rest.size() == 1) return true;
        if (rest.size() == 2) return IsDrive(rest[1]) || Is(rest[1], L"UNC");
        if (Is(rest[1], L"UNC")) return rest.size() <= 4;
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
