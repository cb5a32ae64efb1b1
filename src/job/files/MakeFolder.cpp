/*
 * Walks a path from its root downwards, creating the levels that are not folders yet and stopping
 * at the first failure.
 */
#include "job/files/MakeFolder.h"

#include <windows.h>

#include <string>

#include "job/files/IsDirectory.h"
#include "text/PathText.h"

namespace {

// Where the first level below the root starts: after "X:\" or "\\server\share\"; npos for a
// path that has no such root.
std::size_t AfterRoot(const std::wstring& path) {
    if (path.size() >= 3 && path[1] == L':' && path[2] == L'\\') return 3;
    if (path.rfind(L"\\\\", 0) != 0) return std::wstring::npos;
    const std::size_t server = path.find(L'\\', 2);
    if (server == std::wstring::npos) return std::wstring::npos;
    const std::size_t share = path.find(L'\\', server + 1);
    return share == std::wstring::npos ? std::wstring::npos : share + 1;
}

}  // namespace

bool MakeFolderWithParents(const WideText& path) {
    std::wstring folder = path.units;
    while (folder.size() > 3 && folder.back() == L'\\') folder.pop_back();
    if (IsDirectory(WideText{folder})) return true;
    // The added backslash lets a bare share parse as a root: "\\server\share" gives 15, beyond its
    // size of 14, and is refused.
    const std::size_t first = AfterRoot(folder + L"\\");
    if (first == std::wstring::npos || first > folder.size()) return false;
    for (std::size_t end = folder.find(L'\\', first);; end = folder.find(L'\\', end + 1)) {
        const WideText level{folder.substr(0, end)};
        // The second test accepts a folder that someone else made after the first test; the create
        // call then fails although the level exists.
        if (!IsDirectory(level) && !CreateDirectoryW(WidePathForCall(level).Data(), nullptr) && !IsDirectory(level))
            return false;
        if (end == std::wstring::npos) return true;
    }
}
