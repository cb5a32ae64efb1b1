#include "job/packing/TemporaryFiles.h"

#include <windows.h>

#include "job/files/OwnTemporaryFile.h"
#include "job/files/RunJournal.h"
#include "job/files/WriteNewFile.h"
#include "job/publish/LeftoverFiles.h"
#include "text/CodePage.h"
#include "text/PathText.h"

namespace {

bool IsWriteRefused(DWORD error) {
    return error == ERROR_ACCESS_DENIED || error == ERROR_WRITE_PROTECT || error == ERROR_NOT_SUPPORTED;
}

// Why the first files written where the archive goes could not be, or `otherwise` for an
// error that does not tell.
NoArchiveBecause WriteRefused(DWORD error, bool outputFolder, NoArchiveBecause otherwise) {
    if (error == ERROR_DISK_FULL || error == ERROR_HANDLE_DISK_FULL) return NoArchiveBecause::DiskFull;
    if (!IsWriteRefused(error)) return otherwise;
    return outputFolder ? NoArchiveBecause::OutputFolderNotWritable : NoArchiveBecause::FolderNotWritable;
}

RunJournal JournalOf(const PackPlan& plan, bool excluded, bool listed) {
    RunJournal journal{ThisRun(), {}};
    for (const WideText* path : {&plan.temporaryArchivePath, &plan.commentCopyPath})
        if (!path->Empty()) journal.files.push_back(LastComponent(*path).units);
    if (excluded) journal.files.push_back(LastComponent(plan.exclusionListPath).units);
    if (listed) journal.files.push_back(LastComponent(plan.itemListPath).units);
    return journal;
}

// The archiver reads the list as UTF-8 (-scfl), a path a line.
std::vector<std::uint8_t> ListBytes(const std::vector<std::wstring>& paths) {
    std::vector<std::uint8_t> bytes;
    for (const std::wstring& path : paths) {
        const Bytes line = WideToUtf8(WideText{path});
        bytes.insert(bytes.end(), line.data.begin(), line.data.end());
        bytes.push_back('\r');
        bytes.push_back('\n');
    }
    return bytes;
}

}  // namespace

NoArchiveBecause TemporaryFiles::Prepare(const PackPlan& plan, const WideText& item,
                                         const std::vector<std::wstring>& leftOut, const std::vector<WideText>& listed) {
    RemoveLeftoversOfEndedRuns(plan.archiveFolder, item);
    const Bytes journalBytes = JournalBytes(JournalOf(plan, !leftOut.empty(), !listed.empty()));
    if (const DWORD error = WriteFileWhole(plan.journalPath, journalBytes.data, FileLife::Kept))
        return WriteRefused(error, plan.outputFolder, NoArchiveBecause::JournalNotWritten);
    journal = OwnTemporaryFile(plan.journalPath);
    temporaryArchive = OwnTemporaryFile(plan.temporaryArchivePath);
    if (const DWORD error = WriteFileWhole(plan.commentCopyPath, plan.commentCopyBytes, FileLife::Temporary))
        return WriteRefused(error, plan.outputFolder, NoArchiveBecause::CommentNotWritten);
    commentCopy = OwnTemporaryFile(plan.commentCopyPath);
    if (!leftOut.empty()) {
        if (const DWORD error = WriteFileWhole(plan.exclusionListPath, ListBytes(leftOut), FileLife::Temporary))
            return WriteRefused(error, plan.outputFolder, NoArchiveBecause::ExclusionsNotWritten);
        exclusionList = OwnTemporaryFile(plan.exclusionListPath);
    }
    if (listed.empty()) return NoArchiveBecause::Unstated;
    std::vector<std::wstring> paths;
    for (const WideText& path : listed) paths.push_back(path.units);
    if (const DWORD error = WriteFileWhole(plan.itemListPath, ListBytes(paths), FileLife::Temporary))
        return WriteRefused(error, plan.outputFolder, NoArchiveBecause::ItemsNotListed);
    itemList = OwnTemporaryFile(plan.itemListPath);
    return NoArchiveBecause::Unstated;
}

void TemporaryFiles::TakeVolumes(const PackPlan& plan) {
    volumes = UniqueTemporaryVolumes(FindVolumes(plan.temporaryArchivePath));
}
