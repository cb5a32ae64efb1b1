#include "job/storing/ItemFiles.h"

#include <windows.h>

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "job/files/FileIdentity.h"
#include "text/PathText.h"
#include "win/UniqueFindHandle.h"

namespace {

// Far beyond any real item.
constexpr std::uint64_t kMostEntries = 4'000'000;
constexpr std::size_t kLongestFolder = 32'000;

// The identities of the folders on the way down to one, nearest first, shared by the
// folders below it.
struct Way {
    FileIdentity identity;
    std::shared_ptr<const Way> above;
};

struct Folder {
    std::wstring path;  // with a trailing backslash
    std::shared_ptr<const Way> above;  // empty for the item itself
};

bool IsDotOrDotDot(const wchar_t* name) {
    return name[0] == L'.' && (name[1] == 0 || (name[1] == L'.' && name[2] == 0));
}

bool OnTheWay(const std::shared_ptr<const Way>& way, const FileIdentity& identity) {
    for (const Way* step = way.get(); step; step = step->above.get())
        if (step->identity == identity) return true;
    return false;
}

std::uint64_t SizeOf(DWORD high, DWORD low) { return (std::uint64_t{high} << 32) | low; }

// The walk of an item that is a file: the file alone, never left out.
ItemWalk WalkOfAFile(const WideText& item, const WIN32_FILE_ATTRIBUTE_DATA& data,
                     const std::function<void(const ItemFile&)>& meet) {
    ItemWalk walk;
    const std::wstring folder = ParentFolder(item).units;
    walk.bytes = SizeOf(data.nFileSizeHigh, data.nFileSizeLow);
    meet(ItemFile{folder, LastComponent(item).units, walk.bytes});
    walk.files = 1;
    return walk;
}

// What one walk of a folder keeps from folder to folder.
struct FolderWalk {
    const std::function<void(const ItemFile&)>& meet;
    const LeaveOut& leaveOut;
    std::size_t archived;  // where the archive's paths start in the full ones: at the item's own name
    ItemWalk walk;
    std::vector<Folder> waiting;
    std::uint64_t entries = 0;
};

// Whether `leaveOut` leaves the entry out; an entry left out is written down.
bool LeftOut(FolderWalk& state, const std::wstring& folder, const wchar_t* name, bool isFolder) {
    if (!state.leaveOut) return false;
    const std::wstring path = folder + name;
    if (!state.leaveOut(std::wstring_view(path).substr(state.archived), isFolder)) return false;
    state.walk.leftOut.push_back(path);
    return true;
}

// Meets the folder's files and puts its folders on the waiting list, on the way `way`; false
// once the walk is cut short.
bool ListFolder(FolderWalk& state, const Folder& folder, const std::shared_ptr<const Way>& way) {
    WIN32_FIND_DATAW found;
    // The basic information (no short names) and large fetches.
    const UniqueFindHandle search(FindFirstFileExW(WidePathForCall(WideText{folder.path + L"*"}).Data(),
                                                   FindExInfoBasic, &found, FindExSearchNameMatch, nullptr,
                                                   FIND_FIRST_EX_LARGE_FETCH));
    if (!search) return true;
    do {
        if (++state.entries > kMostEntries) {
            state.walk.cut = true;
            return false;
        }
        const bool isFolder = (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
        if (isFolder && IsDotOrDotDot(found.cFileName)) continue;
        if (LeftOut(state, folder.path, found.cFileName, isFolder)) continue;
        if (found.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) continue;
        if (!isFolder) {
            const std::uint64_t size = SizeOf(found.nFileSizeHigh, found.nFileSizeLow);
            state.meet(ItemFile{folder.path, found.cFileName, size});
            ++state.walk.files;
            state.walk.bytes += size;
        } else {
            std::wstring below = folder.path + found.cFileName + L"\\";
            if (below.size() > kLongestFolder) {
                state.walk.cut = true;
                continue;
            }
            state.waiting.push_back({std::move(below), way});
        }
    } while (FindNextFileW(search.get(), &found));
    return true;
}

}  // namespace

ItemWalk WalkItemFiles(const WideText& item, const std::function<void(const ItemFile&)>& meet,
                       const LeaveOut& leaveOut) {
    WIN32_FILE_ATTRIBUTE_DATA data{};
    if (!GetFileAttributesExW(WidePathForCall(item).Data(), GetFileExInfoStandard, &data)) return ItemWalk{};
    if (!(data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) return WalkOfAFile(item, data, meet);
    FolderWalk state{meet, leaveOut, ParentFolder(WithoutTrailingBackslash(item)).units.size(), {}, {}, 0};
    state.waiting.push_back({WithoutTrailingBackslash(item).units + L"\\", nullptr});
    while (!state.waiting.empty()) {
        const Folder folder = std::move(state.waiting.back());
        state.waiting.pop_back();
        // A folder that cannot be opened has no identity to compare; it still ends where
        // the paths grow too long.
        const std::optional<FileIdentity> identity = IdentityOf(WideText{folder.path});
        if (identity && OnTheWay(folder.above, *identity)) {
            state.walk.loops = true;
            return std::move(state.walk);
        }
        const auto way = identity ? std::make_shared<const Way>(Way{*identity, folder.above}) : folder.above;
        if (!ListFolder(state, folder, way)) return std::move(state.walk);
    }
    return std::move(state.walk);
}
