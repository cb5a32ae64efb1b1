/*
 * Lists the folder's journals first, then takes them one by one: a journal that parses and whose
 * run has ended has its named files deleted, and is itself deleted last. That order lets a later
 * call try again, because the journal stays for as long as one of its files does. Every deletion
 * goes through RemoveUnlessItem, which spares the item.
 */
#include "job/publish/LeftoverFiles.h"

#include <windows.h>

#include <cstdint>

#include <optional>
#include <string>
#include <vector>

#include "job/files/FileIdentity.h"
#include "job/files/ReadFileBytes.h"
#include "job/files/RunJournal.h"
#include "job/files/TemporaryNames.h"
#include "job/publish/TemporaryVolumes.h"
#include "text/PathText.h"
#include "win/UniqueFindHandle.h"

namespace {

// Removes the file unless it is the item; true when it is gone.
bool RemoveUnlessItem(const WideText& path, const std::optional<FileIdentity>& item) {
    // The comparison is by file identity and not by path text. When no identity can be read, the
    // file counts as gone only if its attributes cannot be read either; otherwise it is still
    // there and its journal has to stay.
    const std::optional<FileIdentity> identity = IdentityOf(path);
    if (!identity) return GetFileAttributesW(WidePathForCall(path).Data()) == INVALID_FILE_ATTRIBUTES;
    if (item && *identity == *item) return false;
    return DeleteFileW(WidePathForCall(path).Data()) != 0;
}

}  // namespace

void RemoveLeftoversOfEndedRuns(const WideText& folder, const WideText& item) {
    const std::optional<FileIdentity> itemIdentity = IdentityOf(item);
    struct Journal {
        std::wstring name;
        std::wstring stem;
    };
    // Names are gathered before anything is deleted, so the deletions do not change the folder
    // while it is being listed.
    std::vector<Journal> journals;
    WIN32_FIND_DATAW found;
    const UniqueFindHandle walk(FindFirstFileW(WidePathForCall(folder + WideText{kJournalPattern}).Data(), &found));
    if (!walk) return;
    do {
        // The pattern matches short names too: only the long name counts.
        if (const std::optional<std::wstring> stem =
                JournalCandidate(found.cFileName, (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0,
                                 (std::uint64_t{found.nFileSizeHigh} << 32) | found.nFileSizeLow))
            journals.push_back({found.cFileName, *stem});
    } while (FindNextFileW(walk.get(), &found));

    for (const auto& [name, stem] : journals) {
        const WideText journalPath = folder + WideText{name};
        const std::optional<Bytes> bytes = ReadFileBytes(journalPath);
        if (!bytes) continue;
        const std::optional<RunJournal> journal = ReadJournal(*bytes, stem);
        if (!journal || !RunEnded(journal->run)) continue;
        bool allGone = true;
        for (const std::wstring& file : journal->files) {
            const WideText path = folder + WideText{file};
            const std::optional<TemporaryName> read = ReadTemporaryFileName(file);
            // Volumes are searched for only beside a name that reads as a temporary archive; other
            // files stand for themselves alone.
            if (read && read->kind == TemporaryKind::Archive)
                for (const TemporaryVolume& volume : FindVolumes(path))
                    allGone = RemoveUnlessItem(volume.path, itemIdentity) && allGone;
            // The call stands before && so that one failure does not stop the remaining files from
            // being tried.
            allGone = RemoveUnlessItem(path, itemIdentity) && allGone;
        }
        // The journal itself is the item only when the user dropped it; it then stays too.
        if (allGone) RemoveUnlessItem(journalPath, itemIdentity);
    }
}
