#include "job/packing/TemporaryFiles.h"

#include <windows.h>

#include "job/files/OwnTemporaryFile.h"
#include "job/files/WriteNewFile.h"
#include "job/publish/LeftoverFiles.h"

namespace {

bool IsWriteRefused(DWORD error) {
    return error == ERROR_ACCESS_DENIED || error == ERROR_WRITE_PROTECT || error == ERROR_NOT_SUPPORTED;
}

NoArchiveBecause CommentCopyRefused(DWORD error, bool outputFolder) {
    if (error == ERROR_DISK_FULL || error == ERROR_HANDLE_DISK_FULL) return NoArchiveBecause::DiskFull;
    if (!IsWriteRefused(error)) return NoArchiveBecause::CommentNotWritten;
    return outputFolder ? NoArchiveBecause::OutputFolderNotWritable : NoArchiveBecause::FolderNotWritable;
}

}  // namespace

NoArchiveBecause TemporaryFiles::Prepare(const PackPlan& plan) {
    RemoveLeftoversOfEndedRuns(plan.archiveFolder);
    temporaryArchive = OwnTemporaryFile(plan.temporaryArchivePath);
    if (const DWORD error = WriteFileWhole(plan.commentCopyPath, plan.commentCopyBytes, FileLife::Temporary))
        return CommentCopyRefused(error, plan.outputFolder);
    commentCopy = OwnTemporaryFile(plan.commentCopyPath);
    volumes = UniqueTemporaryVolumes(plan.temporaryArchivePath);
    return NoArchiveBecause::Unstated;
}
