/*
 * Folds the arguments of one run into a single item. The first argument supplies the folder and
 * the names shown, then the distinct paths are gathered as members and checked for clashing names.
 * A refusal keeps those names and carries its reason in the outcome, with no item set.
 */
#include "job/item/MergedItems.h"

#include <optional>

#include "text/PathText.h"
#include "text/SameIgnoringCase.h"

namespace {

// The folder the first argument lies in, ending in a backslash; the argument itself where it
// has none (a root).
WideText FolderOfFirst(const RunItem& first) {
    const WideText parent = ParentFolder(first.logName);
    if (!parent.Empty()) return parent;
    return EndsWithBackslash(first.logName) ? first.logName : first.logName + WideText{L"\\"};
}

bool AlreadyIn(const std::vector<WideText>& members, const WideText& path) {
    for (const WideText& member : members)
        if (SameIgnoringCase(member.units, path.units)) return true;
    return false;
}

// The member whose name another member has already, if any.
std::optional<WideText> NameTakenTwice(const std::vector<WideText>& members) {
    // Each pair is compared once and the later member is returned: with C:\a\x.txt before
    // D:\b\X.TXT, that is D:\b\X.TXT.
    for (std::size_t i = 0; i < members.size(); ++i)
        for (std::size_t j = 0; j < i; ++j)
            if (SameIgnoringCase(LastComponent(members[i]).units, LastComponent(members[j]).units)) return members[i];
    return std::nullopt;
}

}  // namespace

bool MergesItems(std::size_t count, const Settings& settings) { return settings.mergeItems && count >= 2; }

WideText MergedName(const WideText& folder) {
    WideText name = LastComponent(folder);
    if (!name.units.empty() && name.units.back() == L':') name.units.pop_back();
    return name;
}

RunItem MergedItem(const std::vector<RunItem>& arguments) {
    // front() on an empty vector is undefined, hence the check.
    const WideText folder = arguments.empty() ? WideText() : FolderOfFirst(arguments.front());
    const WideText name = MergedName(folder);
    RunItem merged{.item = std::nullopt, .shownName = name.Empty() ? folder : name, .logName = folder, .outcome = {}};
    std::vector<WideText> members;
    for (const RunItem& argument : arguments) {
        if (!argument.item) {
            merged.outcome = NoArchive(NoArchiveBecause::MergedRoot, argument.logName);
            return merged;
        }
        // Repeats must be dropped before NameTakenTwice runs, or one path given twice would be
        // refused as two items sharing a name.
        if (!AlreadyIn(members, argument.item->path)) members.push_back(argument.item->path);
    }
    if (const std::optional<WideText> twice = NameTakenTwice(members)) {
        merged.outcome = NoArchive(NoArchiveBecause::MergedSameName, *twice);
        return merged;
    }
    merged.item = DroppedItem{.path = folder, .members = members};
    return merged;
}
