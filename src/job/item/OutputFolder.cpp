#include "job/item/OutputFolder.h"

#include <windows.h>

#include <optional>
#include <string>

#include "job/files/FinalPath.h"
#include "job/files/IsDirectory.h"
#include "job/files/MakeFolder.h"
#include "text/PathText.h"
#include "win/GrowingBuffer.h"

namespace {

std::optional<std::wstring> WithVariables(const std::wstring& value) {
    return FillGrowingBuffer<wchar_t>(MAX_PATH, [&](wchar_t* buffer, std::size_t size) {
        if (size > MAXDWORD) return kBufferFailed;
        // The count includes the terminating zero, whether or not the buffer held it.
        const DWORD count = ExpandEnvironmentStringsW(value.c_str(), buffer, static_cast<DWORD>(size));
        if (count == 0) return kBufferFailed;
        return count <= size ? std::size_t{count} - 1 : std::size_t{count};
    });
}

// "X:" of "X:\...", "\\server\share" of "\\server\share\...": what a value that starts with
// one backslash is taken against.
std::wstring DriveOf(const std::wstring& folder) {
    if (folder.size() >= 2 && folder[1] == L':') return folder.substr(0, 2);
    if (folder.rfind(L"\\\\", 0) != 0) return {};
    const std::size_t server = folder.find(L'\\', 2);
    return folder.substr(0, server == std::wstring::npos ? server : folder.find(L'\\', server + 1));
}

std::wstring Joined(const std::wstring& value, const std::wstring& programFolder) {
    if (IsFullPath(WideText{value})) return value;
    if (!value.empty() && value[0] == L'\\') return DriveOf(programFolder) + value;
    // "D:name" is D:'s current folder's, as everywhere in Windows.
    if (value.size() >= 2 && value[1] == L':') return value;
    return programFolder + L"\\" + value;
}

ArchiveFolder OutputFolder(const WideText& value, const WideText& programFolder) {
    std::optional<std::wstring> path = WithVariables(value.units);
    if (!path) return {{}, NoArchiveBecause::OutputFolderMissing};
    for (wchar_t& unit : *path)
        if (unit == L'/') unit = L'\\';
    path = FullPath(Joined(*path, programFolder.units));
    if (!path || path->empty()) return {{}, NoArchiveBecause::OutputFolderMissing};
    while (path->size() > 3 && path->back() == L'\\') path->pop_back();
    if (path->back() != L'\\') path->push_back(L'\\');
    return {WideText{*path}};
}

// Whether the folder is the item or lies in it. Compared as the folders they are: a link or a
// junction named as 输出文件夹 (or on the item's own path) that leads into the item would
// otherwise pass a comparison of text, and the archive would land inside what it packs. A
// path that cannot be opened is compared as written.
bool InsideItem(const WideText& folder, const WideText& item) {
    return IsWithinFolder(folder, item) ||
           IsWithinFolder(FinalPathOf(folder).value_or(folder), FinalPathOf(item).value_or(item));
}

// Whether the folder is one of the packed paths or lies in one.
bool InsidePacked(const WideText& folder, const DroppedItem& item) {
    for (const WideText& packed : PackedPaths(item))
        if (InsideItem(folder, packed)) return true;
    return false;
}

}  // namespace

ArchiveFolder ArchiveFolderFor(const DroppedItem& item, const Settings& settings, const WideText& programFolder) {
    // A merged item's folder is its own path, and items of other folders may hold it.
    if (settings.outputFolder.Empty() && !item.members.empty()) {
        if (InsidePacked(item.path, item)) return {{}, NoArchiveBecause::MergedFolderIsItem};
        return {item.path};
    }
    if (settings.outputFolder.Empty())
        return {ParentFolder(item.path)};
    ArchiveFolder folder = OutputFolder(settings.outputFolder, programFolder);
    if (folder.why != NoArchiveBecause::Unstated) return folder;
    // Looked at before a missing folder is made: one inside the item is never made.
    if (InsidePacked(folder.path, item)) return {{}, NoArchiveBecause::OutputFolderInsideItem};
    // A folder the user named but has not made yet is made, with its parents, on a drive or
    // share that is there; one that cannot be made is missing.
    // A % left after the variables were replaced is one not set (%USERPROFIL%): such a value
    // names no folder the user meant, and none is made of it.
    if (!IsDirectory(folder.path) &&
        (folder.path.units.find(L'%') != std::wstring::npos || !MakeFolderWithParents(folder.path)))
        return {{}, NoArchiveBecause::OutputFolderMissing};
    return folder;
}
