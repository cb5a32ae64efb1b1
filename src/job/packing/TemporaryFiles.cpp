#include "job/packing/TemporaryFiles.h"

#include <windows.h>

#include "job/files/OwnTemporaryFile.h"
#include "job/files/RunJournal.h"
#include "job/files/WriteNewFile.h"
#include "job/publish/LeftoverFiles.h"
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

RunJournal JournalOf(const PackPlan& plan) {
    RunJournal journal{ThisRun(), {}};
    for (const WideText* path : {&plan.temporaryArchivePath, &plan.commentCopyPath})
        if (!path->Empty()) journal.files.push_back(LastComponent(*path).units);
    return journal;
}

}  // namespace

NoArchiveBecause TemporaryFiles::Prepare(const PackPlan& plan, const WideText& item) {
    RemoveLeftoversOfEndedRuns(plan.archiveFolder, item);
    const Bytes journalBytes = JournalBytes(JournalOf(plan));
    if (const DWORD error = WriteFileWhole(plan.journalPath, journalBytes.data, FileLife::Kept))
        return WriteRefused(error, plan.outputFolder, NoArchiveBecause::JournalNotWritten);
    journal = OwnTemporaryFile(plan.journalPath);
    temporaryArchive = OwnTemporaryFile(plan.temporaryArchivePath);
    if (const DWORD error = WriteFileWhole(plan.commentCopyPath, plan.commentCopyBytes, FileLife::Temporary))
        return WriteRefused(error, plan.outputFolder, NoArchiveBecause::CommentNotWritten);
    commentCopy = OwnTemporaryFile(plan.commentCopyPath);
    return NoArchiveBecause::Unstated;
}

void TemporaryFiles::TakeVolumes(const PackPlan& plan) {
    volumes = UniqueTemporaryVolumes(FindVolumes(plan.temporaryArchivePath));
}
