#include "job/item/LinkLoop.h"

#include <windows.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "job/files/FileIdentity.h"
#include "text/PathText.h"
#include "win/UniqueFindHandle.h"

namespace {

// One folder on the way down: its path (ending in a backslash), its identity, and its
// subfolders still to enter.
struct Level {
    WideText folder;
    FileIdentity identity;
    std::vector<std::wstring> subfolders;
};

// The subfolders the archiver walks into: not . and .., not links of any kind.
std::vector<std::wstring> SubfoldersOf(const WideText& folder) {
    std::vector<std::wstring> names;
    WIN32_FIND_DATAW found;
    const UniqueFindHandle walk(FindFirstFileExW(WidePathForCall(folder + WideText{L"*"}).Data(), FindExInfoBasic,
                                                 &found, FindExSearchNameMatch, nullptr, FIND_FIRST_EX_LARGE_FETCH));
    if (!walk) return names;
    do {
        const std::wstring name = found.cFileName;
        if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) || (found.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) ||
            name == L"." || name == L"..")
            continue;
        names.push_back(name);
    } while (FindNextFileW(walk.get(), &found));
    return names;
}

}  // namespace

bool HoldsLinkLoop(const WideText& item) {
    const DWORD attributes = GetFileAttributesW(WidePathForCall(item).Data());
    if (attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_DIRECTORY)) return false;
    const std::optional<FileIdentity> root = IdentityOf(item);
    if (!root) return false;
    // Depth first with a stack of its own: a loop the identities cannot show (a folder that
    // cannot be opened) still ends where the paths grow too long to open, which a deep
    // recursion would not reach.
    const WideText rootFolder = item + WideText{L"\\"};
    std::vector<Level> way;
    way.push_back({rootFolder, *root, SubfoldersOf(rootFolder)});
    while (!way.empty()) {
        Level& level = way.back();
        if (level.subfolders.empty()) {
            way.pop_back();
            continue;
        }
        const WideText path = level.folder + WideText{level.subfolders.back()};
        level.subfolders.pop_back();
        const std::optional<FileIdentity> identity = IdentityOf(path);
        if (!identity) continue;
        const auto same = [&](const Level& above) { return above.identity == *identity; };
        if (std::any_of(way.begin(), way.end(), same)) return true;
        const WideText folder = path + WideText{L"\\"};
        way.push_back({folder, *identity, SubfoldersOf(folder)});
    }
    return false;
}
