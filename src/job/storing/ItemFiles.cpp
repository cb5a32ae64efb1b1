#include "job/storing/ItemFiles.h"

#include <windows.h>

#include <vector>

#include "text/PathText.h"
#include "win/UniqueFindHandle.h"

namespace {

// Far beyond any real item; a folder linked into itself reaches it in seconds, where the
// archiver would walk on for ever.
constexpr std::uint64_t kMostEntries = 4'000'000;
constexpr std::size_t kLongestFolder = 32'000;

std::uint64_t SizeOf(const WIN32_FIND_DATAW& found) {
    return (std::uint64_t{found.nFileSizeHigh} << 32) | found.nFileSizeLow;
}

bool IsDotOrDotDot(const wchar_t* name) {
    return name[0] == L'.' && (name[1] == 0 || (name[1] == L'.' && name[2] == 0));
}

}  // namespace

ItemWalk WalkItemFiles(const WideText& item, const std::function<void(const ItemFile&)>& meet) {
    ItemWalk walk;
    const DWORD attributes = GetFileAttributesW(WidePathForCall(item).Data());
    if (attributes == INVALID_FILE_ATTRIBUTES) return walk;
    if (!(attributes & FILE_ATTRIBUTE_DIRECTORY)) {
        WIN32_FILE_ATTRIBUTE_DATA data{};
        if (!GetFileAttributesExW(WidePathForCall(item).Data(), GetFileExInfoStandard, &data)) return walk;
        const std::wstring folder = ParentFolder(item).units;
        meet(ItemFile{folder, LastComponent(item).units, (std::uint64_t{data.nFileSizeHigh} << 32) | data.nFileSizeLow});
        walk.files = 1;
        return walk;
    }
    std::uint64_t entries = 0;
    std::vector<std::wstring> folders{WithoutTrailingBackslash(item).units + L"\\"};
    while (!folders.empty()) {
        const std::wstring folder = std::move(folders.back());
        folders.pop_back();
        WIN32_FIND_DATAW found;
        // The basic information (no short names) and large fetches: the walk meets every
        // file of the item, which may be hundreds of thousands.
        const UniqueFindHandle search(FindFirstFileExW(WidePathForCall(WideText{folder + L"*"}).Data(),
                                                       FindExInfoBasic, &found, FindExSearchNameMatch, nullptr,
                                                       FIND_FIRST_EX_LARGE_FETCH));
        if (!search) continue;
        do {
            if (++entries > kMostEntries) {
                walk.cut = true;
                return walk;
            }
            if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
                if (IsDotOrDotDot(found.cFileName) || (found.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT)) continue;
                std::wstring below = folder + found.cFileName + L"\\";
                if (below.size() > kLongestFolder) {
                    walk.cut = true;
                    continue;
                }
                folders.push_back(std::move(below));
            } else if (!(found.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT)) {
                meet(ItemFile{folder, found.cFileName, SizeOf(found)});
                ++walk.files;
            }
        } while (FindNextFileW(search.get(), &found));
    }
    return walk;
}
