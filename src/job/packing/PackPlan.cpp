#include "job/packing/PackPlan.h"

#include <windows.h>

#include <optional>
#include <string>

#include "job/data/DataFileNames.h"
#include "job/data/RunDir.h"
#include "job/files/AttemptTag.h"
#include "job/files/FileExists.h"
#include "job/files/IsDirectory.h"
#include "job/files/ReadFileBytes.h"
#include "job/item/ArchiveNaming.h"
#include "job/item/ArchivePath.h"
#include "job/item/OutputFolder.h"
#include "text/CodePage.h"
#include "text/GbkChars.h"
#include "text/PathText.h"
#include "text/SavedText.h"
#include "win/CurrentFolder.h"

namespace {

// Characters no file name can hold (and "\" and "/", which would add a path component).
bool FitsFileName(const Text& part) {
    static const std::string forbidden = "\\/:*?\"<>|";
    const std::string& bytes = part.Bytes();
    for (std::size_t i = 0; i < bytes.size(); i = NextGbkChar(part, i)) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        if (IsGbkLeadByte(byte)) continue;
        if (byte < 0x20 || forbidden.find(static_cast<char>(byte)) != std::string::npos) return false;
    }
    return true;
}

bool NoSuchItem(const WideText& path) {
    if (GetFileAttributesW(WidePathForCall(path).Data()) != INVALID_FILE_ATTRIBUTES) return false;
    const DWORD error = GetLastError();
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND || error == ERROR_INVALID_NAME ||
           error == ERROR_BAD_NETPATH || error == ERROR_BAD_PATHNAME;
}

// The Windows archiver garbles a comment read as UTF-8 (stray bytes after its end, as many
// as the file has bytes more than characters) but reads UTF-16 exactly, so it gets the
// comment as UTF-16LE with a byte-order mark, whatever encoding the user saved it in.
std::vector<std::uint8_t> CommentForArchiver(const Bytes& saved) {
    std::vector<std::uint8_t> bytes{0xFF, 0xFE};
    const Bytes units = WideToUtf16LeBytes(DecodeSavedText(saved));
    bytes.insert(bytes.end(), units.data.begin(), units.data.end());
    return bytes;
}

std::vector<std::uint8_t> ListFileLine(const WideText& item) {
    std::vector<std::uint8_t> line = WideToUtf8Exactly(item).value_or(Bytes()).data;
    line.push_back('\r');
    line.push_back('\n');
    return line;
}

PackPlan NoPlan(NoArchiveBecause why) {
    PackPlan plan;
    plan.why = why;
    return plan;
}

}  // namespace

Text ArchiverIn(const Text& dataDir) { return dataDir + Text(kArchiverFileName); }

PackPlan PlanPacking(const DroppedItem& item, const Text& dataDir, const Settings& settings) {
    if (!item.text && !WideToUtf8Exactly(item.path)) return NoPlan(NoArchiveBecause::NameInvalid);
    if (NoSuchItem(item.path)) return NoPlan(NoArchiveBecause::ItemMissing);
    // A password shown in the name would otherwise make it another path, or no name at all.
    if (settings.nameShowsPassword && !FitsFileName(settings.password))
        return NoPlan(NoArchiveBecause::PasswordNotInName);
    if (!FileExists(TextToWide(ArchiverIn(dataDir)))) return NoPlan(NoArchiveBecause::ArchiverMissing);
    const std::optional<Bytes> comment = ReadFileBytes(dataDir + Text(kCommentFileName));
    if (!comment) return NoPlan(NoArchiveBecause::CommentNotRead);
    const ArchiveFolder archiveFolder = ArchiveFolderFor(item, settings, RunDir());
    if (archiveFolder.why != NoArchiveBecause::Unstated) return NoPlan(archiveFolder.why);

    PackPlan plan;
    plan.archiveFolder = archiveFolder.path;
    plan.outputFolder = !settings.outputFolder.Empty();
    const WideText itemName = IsDirectory(item.path) ? FolderTitle(item.path) : FileNameWithoutExtension(item.path);
    plan.archivePath = ArchivePathFor(plan.archiveFolder, itemName, settings);
    // The temporary files' names are ASCII; when the folder cannot be written in code page
    // 936, the archiver runs in that folder and the names on its line are relative to it.
    const std::optional<Text> folderText = WideToTextExactly(plan.archiveFolder);
    plan.runInFolder = !folderText;
    if (plan.runInFolder && plan.archiveFolder.units.size() > kLongestCurrentFolder)
        return NoPlan(NoArchiveBecause::PathTooLong);
    const Text prefix = folderText.value_or(Text()) + Text("~packer-") + AttemptTag();
    const auto onDisk = [&](const Text& name) {
        return (plan.runInFolder ? plan.archiveFolder : WideText()) + TextToWide(name);
    };
    plan.temporaryArchive = prefix + Text(".rar");
    plan.temporaryArchivePath = onDisk(plan.temporaryArchive);
    plan.commentCopy = prefix + Text(".cmt");
    plan.commentCopyPath = onDisk(plan.commentCopy);
    plan.commentCopyBytes = CommentForArchiver(*comment);
    plan.journalPath = onDisk(prefix + Text(".jnl"));
    if (item.text) {
        plan.source = *item.text;
    } else {
        plan.listFile = prefix + Text(".lst");
        plan.listFilePath = onDisk(plan.listFile);
        plan.listFileBytes = ListFileLine(item.path);
    }
    return plan;
}
