#include "job/publish/LeftoverFiles.h"

#include <windows.h>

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

// A journal lists a few names; anything larger is no journal of the program's.
constexpr DWORD kLargestJournal = 64 * 1024;

// Removes the file unless it is the item; true when it is gone.
bool RemoveUnlessItem(const WideText& path, const std::optional<FileIdentity>& item) {
    const std::optional<FileIdentity> identity = IdentityOf(path);
    if (!identity) return GetFileAttributesW(WidePathForCall(path).Data()) == INVALID_FILE_ATTRIBUTES;
    if (item && *identity == *item) return false;
    return DeleteFileW(WidePathForCall(path).Data()) != 0;
}

}  // namespace

void RemoveLeftoversOfEndedRuns(const WideText& folder, const WideText& item) {
    const std::optional<FileIdentity> itemIdentity = IdentityOf(item);
    std::vector<std::wstring> journals;
    WIN32_FIND_DATAW found;
    const UniqueFindHandle walk(FindFirstFileW(WidePathForCall(folder + WideText{kJournalPattern}).Data(), &found));
    if (!walk) return;
    do {
        // The pattern matches short names too: only the long name counts.
        if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) || found.nFileSizeHigh != 0 ||
            found.nFileSizeLow > kLargestJournal || !JournalStem(found.cFileName))
            continue;
        journals.push_back(found.cFileName);
    } while (FindNextFileW(walk.get(), &found));

    for (const std::wstring& name : journals) {
        const WideText journalPath = folder + WideText{name};
        const std::optional<Bytes> bytes = ReadFileBytes(journalPath);
        if (!bytes) continue;
        const std::optional<RunJournal> journal = ReadJournal(*bytes, *JournalStem(name));
        if (!journal || !RunEnded(journal->run)) continue;
        bool allGone = true;
        for (const std::wstring& file : journal->files) {
            const WideText path = folder + WideText{file};
            const std::optional<TemporaryName> read = ReadTemporaryName(file);
            if (read && read->kind == TemporaryKind::Archive && read->length == file.size())
                for (const TemporaryVolume& volume : FindVolumes(path))
                    allGone = RemoveUnlessItem(volume.path, itemIdentity) && allGone;
            allGone = RemoveUnlessItem(path, itemIdentity) && allGone;
        }
        // The journal itself is the item only when the user dropped it; it then stays too.
        if (allGone) RemoveUnlessItem(journalPath, itemIdentity);
    }
}
