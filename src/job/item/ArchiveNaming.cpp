#include "job/item/ArchiveNaming.h"

#include <windows.h>
#include <commdlg.h>
#include <shlwapi.h>

#include <algorithm>
#include <iterator>
#include <string>

#include "text/PathText.h"

namespace {
constexpr WORD kTitleBufferSize = 256;

// GetFileTitleW fails on a trailing backslash, on a title of 256 units or more, and under
// Wine on names holding '[' or ']'. The spaces the buffer starts with keep a title that came
// back cut off, without its terminator, from passing as one.
bool TryFileTitle(const WideText& path, WideText& title) {
    wchar_t buffer[kTitleBufferSize];
    std::fill(std::begin(buffer), std::end(buffer), L' ');
    if (GetFileTitleW(path.CStr(), buffer, kTitleBufferSize) != 0) return false;
    const wchar_t* end = std::find(std::begin(buffer), std::end(buffer), L'\0');
    if (end == std::end(buffer)) return false;
    title = WideText{std::wstring(static_cast<const wchar_t*>(buffer), end)};
    return true;
}

}  // namespace

WideText PathExtension(const WideText& path) {
    return WideText{PathFindExtensionW(path.CStr())};
}

WideText FolderTitle(const WideText& path) {
    WideText title;
    // An empty title would name the archive after nothing but the password.
    if (!TryFileTitle(path, title)) title = LastComponent(path);
    // The shell may hide a known extension; a title that shows it anywhere is left alone.
    const std::wstring extension = PathExtension(path).units;
    if (!extension.empty() && title.units.find(extension) == std::wstring::npos)
        title = WideText{title.units + extension};
    return title;
}

WideText FileNameWithoutExtension(const WideText& path) {
    const std::wstring name(PathFindFileNameW(path.CStr()));
    if (!name.empty() && name.back() == L'\\') return {};
    const std::size_t stem = name.size() - PathExtension(WideText{name}).units.size();
    // ".gitignore", ".env": the dot starts the name, it ends no stem.
    if (stem == 0) return WideText{name};
    return WideText{name.substr(0, stem)};
}
