#include "job/PackDroppedItem.h"

#include <vector>

#include "archiver/ComposeArchiverCommand.h"
#include "archiver/OutputChunkHandler.h"
#include "archiver/RunConsoleCommand.h"
#include "job/ArchiveNaming.h"
#include "text/Arguments.h"
#include "text/CodePage.h"

namespace {

const Text kTrue("\xD5\xE6");                                     // 真
const Text kPasswordOpen("\xA3\xA8\xC3\xDC\xC2\xEB\xA3\xBA");  // （密码：
const Text kPasswordClose("\xA3\xA9.rar");                        // ）.rar

// A character that code page 936 cannot hold comes back as "?" or a look-alike. The
// archiver reads "?" as a wildcard, so such a path could pack other files under a
// broken name: only a path that converts back to the very argument is used.
bool SurvivesCodePage(const WideText& argument, const Text& path) {
    const WideText back = TextToWide(path);
    const std::wstring original = argument.units.substr(0, argument.units.find(L'\0'));
    const std::wstring converted = back.units.substr(0, back.units.find(L'\0'));
    return original == converted;
}

}  // namespace

void PackDroppedItem(const PackSettings& settings) {
    std::vector<WideText> arguments;
    GetArguments(arguments);

    Text sourcePath;
    Text itemName;
    Text itemFolder;
    if (arguments.size() == 1) {
        sourcePath = WideToText(arguments.front(), kCodePageGbk);
        if (!SurvivesCodePage(arguments.front(), sourcePath)) return;  // no archive rather than a wrong one
        itemName = IsDirectory(sourcePath) ? FolderTitle(sourcePath) : FileNameWithoutExtension(sourcePath);
        itemFolder = ParentFolder(sourcePath);
    }

    const Text archivePath = settings.NameShowsPassword == kTrue
                                 ? itemFolder + itemName + kPasswordOpen + settings.Password + kPasswordClose
                                 : itemFolder + itemName + Text(".rar");

    ArchiverCommandRequest request;
    request.source = sourcePath;
    request.archivePath = archivePath;
    request.solid = 1;
    request.method = 3;
    request.password = settings.Password;
    request.dictionaryMb = 64;
    request.recurse = 1;
    // The output only tells what the archiver printed; the archive beside the item is the result.
    RunConsoleCommand(ComposeArchiverCommand(request), OutputChunkHandler, 1);
}
