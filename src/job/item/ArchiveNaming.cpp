#include "job/item/ArchiveNaming.h"

#include <windows.h>
#include <commdlg.h>
#include <shlwapi.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <string>

#include "text/CodePage.h"
#include "text/GbkChars.h"
#include "text/PathText.h"

// PathFindFileNameA and PathFindExtensionA step with CharNextA, so a trail byte of 0x5C in
// code page 936 is not taken for a separator (checked under Wine at code page 936).

namespace {
constexpr WORD kTitleBufferSize = 256;

// GetFileTitleA fails on a trailing backslash, on a title of 256 bytes or more, and under
// Wine on names holding '[' or ']'. Wine also answers 0 for a title of 128 Chinese
// characters and leaves it cut off without a terminator; the spaces the buffer starts
// with keep such a title from passing as one.
bool TryFileTitle(const Text& path, Text& title) {
    char buffer[kTitleBufferSize];
    std::memset(buffer, ' ', sizeof buffer);
    if (GetFileTitleA(path.CStr(), buffer, kTitleBufferSize) != 0) return false;
    const void* end = std::memchr(buffer, '\0', sizeof buffer);
    if (!end) return false;
    title = Text(buffer, static_cast<std::size_t>(static_cast<const char*>(end) - buffer));
    return true;
}
// The wide call behaves as GetFileTitleA does, in UTF-16 units.
bool TryFileTitle(const WideText& path, WideText& title) {
    wchar_t buffer[kTitleBufferSize];
    std::fill(std::begin(buffer), std::end(buffer), L' ');
    const std::wstring units = path.Terminated();
    if (GetFileTitleW(units.c_str(), buffer, kTitleBufferSize) != 0) return false;
    const wchar_t* end = std::find(std::begin(buffer), std::end(buffer), L'\0');
    if (end == std::end(buffer)) return false;
    title = WideText{std::wstring(static_cast<const wchar_t*>(buffer), end)};
    return true;
}

}  // namespace

bool IsDirectory(const Text& path) {
    const WideText wide = WidePathForCall(path);
    return GetFileAttributesW(wide.Data()) == FILE_ATTRIBUTE_DIRECTORY;
}

Text PathExtension(const Text& path) { return Text(PathFindExtensionA(path.CStr())); }

Text FolderTitle(const Text& path) {
    Text title;
    // An empty title would name the archive after nothing but the password.
    if (!TryFileTitle(path, title)) title = LastComponent(path);
    // The shell may hide a known extension; a title that shows it anywhere is left alone.
    const Text extension = PathExtension(path);
    if (!extension.Empty() && !ContainsAtCharStart(title, extension)) title += extension;
    return title;
}

Text FileNameWithoutExtension(const Text& path) {
    const Text name(PathFindFileNameA(path.CStr()));
    if (EndsWithBackslash(name)) return {};
    return Text(name.CStr(), name.Size() - PathExtension(name).Size());
}

bool IsDirectory(const WideText& path) {
    return GetFileAttributesW(WidePathForCall(path).Data()) == FILE_ATTRIBUTE_DIRECTORY;
}

WideText PathExtension(const WideText& path) {
    const std::wstring units = path.Terminated();
    return WideText{std::wstring(PathFindExtensionW(units.c_str()))};
}

WideText FolderTitle(const WideText& path) {
    WideText title;
    if (!TryFileTitle(path, title)) title = LastComponent(path);
    const std::wstring extension = PathExtension(path).Terminated();
    const std::wstring titleUnits = title.Terminated();
    if (!extension.empty() && titleUnits.find(extension) == std::wstring::npos) title.units = titleUnits + extension;
    return title;
}

WideText FileNameWithoutExtension(const WideText& path) {
    const std::wstring units = path.Terminated();
    const std::wstring name(PathFindFileNameW(units.c_str()));
    if (!name.empty() && name.back() == L'\\') return {};
    return WideText{name.substr(0, name.size() - PathExtension(WideText{name}).View().size())};
}
