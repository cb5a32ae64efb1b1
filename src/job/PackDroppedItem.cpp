#include "job/PackDroppedItem.h"

#include <vector>

#include "archiver/ComposeArchiverCommand.h"
#include "archiver/OutputChunkHandler.h"
#include "archiver/RunConsoleCommand.h"
#include "job/ArchiveNaming.h"
#include "job/ArchivePath.h"
#include "job/DataDir.h"
#include "job/DataFileNames.h"
#include "job/DroppedItem.h"
#include "job/PublishArchive.h"
#include "text/PathText.h"
#include "text/Arguments.h"

void PackDroppedItem(const PackSettings& settings) {
    // An archive under another password than the one the user set would be worse than none.
    if (!settings.PasswordFits) return;
    std::vector<WideText> arguments;
    GetArguments(arguments);
    const std::optional<Text> sourcePath = DroppedItemPath(arguments);
    if (!sourcePath) return;

    const Text itemName = IsDirectory(*sourcePath) ? FolderTitle(*sourcePath) : FileNameWithoutExtension(*sourcePath);
    const Text itemFolder = ParentFolder(*sourcePath);
    const Text archivePath = ArchivePathFor(itemFolder, itemName, settings);

    // Declared before the run, so the temporary archive goes on every path that does not
    // publish it, whatever the archiver left there.
    const Text temporaryPath = TemporaryArchivePath(itemFolder);
    UniqueTemporaryFile temporary = OwnTemporaryArchive(temporaryPath);

    ArchiverCommandRequest request;
    request.archiver = DataDir + Text(kArchiverFileName);
    request.commentFile = DataDir + Text(kCommentFileName);
    request.source = *sourcePath;
    request.archivePath = temporaryPath;
    request.solid = 1;
    request.method = 3;
    request.password = settings.Password;
    request.dictionaryMb = 64;
    request.recurse = 1;
    const ConsoleRun run = RunConsoleCommandToEnd(ComposeArchiverCommand(request), OutputChunkHandler);
    if (run.exitCode && ArchiverKeepsArchive(*run.exitCode)) PublishArchive(temporary, archivePath);
}
