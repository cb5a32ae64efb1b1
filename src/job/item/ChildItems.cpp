#include "job/item/ChildItems.h"

#include <windows.h>
#include <shlwapi.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "job/files/IsDirectory.h"
#include "job/files/ReadFileBytes.h"
#include "job/files/RunJournal.h"
#include "job/item/ArchiveNaming.h"
#include "job/item/DroppedItem.h"
#include "job/item/EarlierArchives.h"
#include "job/item/ExcludeMasks.h"
#include "job/item/MergedItems.h"
#include "text/PathText.h"
#include "win/UniqueFindHandle.h"

namespace {

struct Entry {
    std::wstring name;
    DWORD attributes = 0;
    std::uint64_t size = 0;
};

// Every entry of the folder (ending in a backslash) but "." and ".."; absent when the folder
// cannot be listed.
std::optional<std::vector<Entry>> ListFolder(const WideText& folder) {
    WIN32_FIND_DATAW found;
    const UniqueFindHandle walk(FindFirstFileW(WidePathForCall(folder + WideText{L"*"}).Data(), &found));
    if (!walk) return std::nullopt;
    std::vector<Entry> entries;
    do {
        const std::wstring name = found.cFileName;
        if (name == L"." || name == L"..") continue;
        entries.push_back({name, found.dwFileAttributes, (std::uint64_t{found.nFileSizeHigh} << 32) | found.nFileSizeLow});
    } while (FindNextFileW(walk.get(), &found));
    return entries;
}

// The stems of the files the program's journals in the folder name: a run's files are
// "<stem>.<ending>" only (TemporaryNames.h), volumes of its temporary archive too.
std::vector<std::wstring> JournalStems(const WideText& folder, const std::vector<Entry>& entries) {
    std::vector<std::wstring> stems;
    for (const Entry& entry : entries) {
        const std::optional<std::wstring> stem =
            JournalCandidate(entry.name, (entry.attributes & FILE_ATTRIBUTE_DIRECTORY) != 0, entry.size);
        if (!stem) continue;
        const std::optional<Bytes> bytes = ReadFileBytes(folder + WideText{entry.name});
        if (bytes && ReadJournal(*bytes, *stem)) stems.push_back(*stem + L".");
    }
    return stems;
}

// The names the folder's entries give their archives' {名称}: a file's less its extension; a
// folder's whole, or less its extension, as the packing names a folder of further attributes.
std::vector<std::wstring> ItemNamesOf(const Entry& entry) {
    const std::wstring stem = FileNameWithoutExtension(WideText{entry.name}).units;
    if (!(entry.attributes & FILE_ATTRIBUTE_DIRECTORY)) return {stem};
    if (stem == entry.name) return {entry.name};
    return {entry.name, stem};
}

std::map<std::wstring, std::size_t> ItemNames(const std::vector<Entry>& entries) {
    std::map<std::wstring, std::size_t> names;
    for (const Entry& entry : entries)
        for (const std::wstring& name : ItemNamesOf(entry)) ++names[name];
    return names;
}

// folderName: the dropped folder's own name, the first level of the paths 排除 is matched against.
bool IsChild(const Entry& entry, const std::wstring& folderName, const std::vector<std::wstring>& runStems,
             const std::map<std::wstring, std::size_t>& itemNames, const Settings& settings) {
    constexpr DWORD kProtected = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM;
    if ((entry.attributes & kProtected) == kProtected) return false;
    for (const std::wstring& stem : runStems)
        if (entry.name.starts_with(stem)) return false;
    // An archive this run would make of a sibling is an earlier run's of that sibling: packed
    // again, a drop after a drop would give archives of archives.
    if (!(entry.attributes & FILE_ATTRIBUTE_DIRECTORY) &&
        IsArchiveOfSibling(entry.name, itemNames, ItemNamesOf(entry), settings))
        return false;
    return !LeftOutByMasks(folderName + L"\\" + entry.name, (entry.attributes & FILE_ATTRIBUTE_DIRECTORY) != 0,
                           settings.excludeMasks);
}

// The dropped item itself, come to that outcome.
RunItem ComeTo(const RunItem& dropped, NoArchiveBecause why) {
    RunItem item = dropped;
    item.outcome = NoArchive(why);
    return item;
}

std::vector<RunItem> ChildrenOf(const RunItem& dropped, const WideText& folderPath, const Settings& settings) {
    const WideText folder = folderPath + WideText{L"\\"};
    const std::optional<std::vector<Entry>> entries = ListFolder(folder);
    if (!entries) return {ComeTo(dropped, NoArchiveBecause::ChildrenNotListed)};
    const std::vector<std::wstring> runStems = JournalStems(folder, *entries);
    const std::wstring folderName = LastComponent(folderPath).units;
    const std::map<std::wstring, std::size_t> itemNames = ItemNames(*entries);
    std::vector<std::wstring> names;
    for (const Entry& entry : *entries)
        if (IsChild(entry, folderName, runStems, itemNames, settings)) names.push_back(entry.name);
    if (names.empty()) return {ComeTo(dropped, NoArchiveBecause::NoChildren)};
    std::sort(names.begin(), names.end(),
              [](const std::wstring& a, const std::wstring& b) { return StrCmpLogicalW(a.c_str(), b.c_str()) < 0; });
    std::vector<RunItem> children;
    for (const std::wstring& name : names) children.push_back(ReadRunItem(folder + WideText{name}));
    return children;
}

// The folder a dropped argument names, when its children are to be packed.
std::optional<WideText> DroppedFolder(const RunItem& argument) {
    if (!argument.item) return std::nullopt;
    if (!IsDirectory(argument.item->path)) return std::nullopt;
    return argument.item->path;
}

}  // namespace

bool PacksEachItem(std::size_t count, const Settings& settings) {
    return count == 1 || settings.separateItems || MergesItems(count, settings);
}

std::vector<RunItem> ItemsOfRun(const std::vector<RunItem>& arguments, const Settings& settings,
                                bool listChildren) {
    if (MergesItems(arguments.size(), settings)) return {MergedItem(arguments)};
    const bool eachPacked = PacksEachItem(arguments.size(), settings);
    std::vector<RunItem> items;
    for (const RunItem& argument : arguments) {
        const std::optional<WideText> folder =
            listChildren && settings.separateChildren && eachPacked ? DroppedFolder(argument) : std::nullopt;
        if (!folder) {
            items.push_back(argument);
            continue;
        }
        for (RunItem& child : ChildrenOf(argument, *folder, settings)) items.push_back(std::move(child));
    }
    return items;
}
