#include "job/PackItem.h"

#include "archiver/ComposeArchiverCommand.h"
#include "archiver/OutputChunkHandler.h"
#include "archiver/RunConsoleCommand.h"
#include "job/ArchiveNaming.h"
#include "job/ArchivePath.h"
#include "job/DataDir.h"
#include "job/DataFileNames.h"
#include "job/PublishArchive.h"
#include "job/PublishVolumes.h"
#include "job/TemporaryVolumes.h"
#include "text/CodePage.h"
#include "text/PathText.h"

PackOutcome PackItem(const DroppedItem& item, const PackSettings& settings, const PackOptions& options) {
    PackOutcome outcome;
    if (!item.text) return outcome;
    const Text& sourcePath = *item.text;
    const Text itemName = IsDirectory(sourcePath) ? FolderTitle(sourcePath) : FileNameWithoutExtension(sourcePath);
    const Text itemFolder = ParentFolder(sourcePath);
    const Text archivePath = ArchivePathFor(itemFolder, itemName, settings);

    // Declared before the run, so the temporary archive (and its volumes) go on every path
    // that does not publish them, whatever the archiver left there.
    const Text temporaryPath = TemporaryArchivePath(itemFolder);
    UniqueTemporaryFile temporary = OwnTemporaryArchive(temporaryPath);
    UniqueTemporaryVolumes volumes(temporaryPath);

    ArchiverCommandRequest request;
    request.archiver = DataDir + Text(kArchiverFileName);
    request.commentFile = DataDir + Text(kCommentFileName);
    request.source = sourcePath;
    request.archivePath = temporaryPath;
    request.solid = 1;
    request.method = 3;
    request.password = settings.Password;
    request.dictionaryMb = 64;
    request.recurse = 1;
    request.volumeSize = options.volumeSize;
    request.recoveryPercent = options.recoveryPercent;
    request.excludeMasks = options.excludeMasks;
    request.testAfterPacking = options.testAfterPacking ? 1 : 0;
    const ConsoleRun run = RunConsoleCommandToEnd(ComposeArchiverCommand(request), OutputChunkHandler);
    outcome.exitCode = run.exitCode;
    if (run.exitCode && ArchiverKeepsArchive(*run.exitCode)) {
        const PublishedArchive published = PublishPackedArchive(temporary, volumes, archivePath);
        if (published.path) outcome.archive = TextToWide(*published.path);
        outcome.volumes = published.volumes;
        if (!published.path)
            outcome.why = published.found ? NoArchiveBecause::NotPublished : NoArchiveBecause::NothingWritten;
    }
    return outcome;
}
