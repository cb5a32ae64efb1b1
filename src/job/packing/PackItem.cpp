#include "job/packing/PackItem.h"

#include <windows.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "archiver/ArchiverProgress.h"
#include "archiver/ComposeArchiverCommand.h"
#include "archiver/RunConsoleCommand.h"
#include "job/data/DataDir.h"
#include "job/data/DataFileNames.h"
#include "job/data/RunDir.h"
#include "job/files/AttemptTag.h"
#include "job/files/FileExists.h"
#include "job/files/ReadFileBytes.h"
#include "job/item/ArchiveNaming.h"
#include "job/item/ArchivePath.h"
#include "job/item/OutputFolder.h"
#include "job/publish/DiskSpace.h"
#include "job/publish/LeftoverFiles.h"
#include "job/publish/PublishArchive.h"
#include "job/publish/PublishVolumes.h"
#include "job/publish/TemporaryVolumes.h"
#include "text/CodePage.h"
#include "text/GbkChars.h"
#include "text/PathText.h"
#include "text/SavedText.h"
#include "win/UniqueHandle.h"

namespace {

// Where the archive goes, what it is called, and how the archiver is to name it and the item.
struct Plan {
    WideText archiveFolder;  // beside the item, or 输出文件夹; ends in a backslash
    WideText archivePath;   // the name the finished archive takes
    Text source;            // the item on the archiver's line, or empty when a list names it
    Text listFile;          // the list file on the archiver's line, or empty
    Text temporaryArchive;  // the temporary archive on the archiver's line
    Text commentCopy;       // the archiver's copy of the comment, on its line
};

// An item code page 936 holds is named as the program has always named it. One it cannot
// hold is named in UTF-16 and reaches the archiver through a UTF-8 list file. The temporary
// files have ASCII names; when the archive's folder cannot be written in code page 936, the
// archiver runs in that folder and the names are relative to it.
Plan PlanFor(const DroppedItem& item, const WideText& archiveFolder, const Settings& settings, bool& runInFolder) {
    const std::optional<Text> folderText = WideToTextExactly(archiveFolder);
    runInFolder = !folderText;
    const Text prefix = (folderText ? *folderText : Text()) + Text("~packer-") + AttemptTag();
    Plan plan{archiveFolder, {}, {}, {}, prefix + Text(".rar"), prefix + Text(".cmt")};
    if (item.text) {
        const Text& source = *item.text;
        const Text itemName = IsDirectory(source) ? FolderTitle(source) : FileNameWithoutExtension(source);
        plan.archivePath = folderText ? TextToWide(ArchivePathFor(*folderText, itemName, settings))
                                      : ArchivePathFor(archiveFolder, TextToWide(itemName), settings);
        plan.source = source;
    } else {
        const WideText itemName = IsDirectory(item.path) ? FolderTitle(item.path) : FileNameWithoutExtension(item.path);
        plan.archivePath = ArchivePathFor(archiveFolder, itemName, settings);
        plan.listFile = prefix + Text(".lst");
    }
    return plan;
}

// The path of a name on the archiver's line, as the program's own calls reach it.
WideText OnDisk(const Plan& plan, const Text& name, bool runInFolder) {
    const WideText wide = TextToWide(name);
    return runInFolder ? plan.archiveFolder + wide : wide;
}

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

// Writes a file that must not exist yet; the system's error, or 0. On a full disk the file
// is made and the write then fails: what was made goes again, as it has no owner yet.
DWORD WriteNewTemporaryFile(const WideText& path, const std::vector<std::uint8_t>& bytes) {
    DWORD error = 0;
    {
        const UniqueFileHandle file(CreateFileW(WidePathForCall(path).Data(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                                FILE_ATTRIBUTE_TEMPORARY, nullptr));
        if (!file) return GetLastError();
        DWORD written = 0;
        if (!WriteFile(file.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr))
            error = GetLastError();
        else if (written != bytes.size())
            error = ERROR_WRITE_FAULT;
    }
    if (error) DeleteFileW(WidePathForCall(path).Data());
    return error;
}

bool IsWriteRefused(DWORD error) {
    return error == ERROR_ACCESS_DENIED || error == ERROR_WRITE_PROTECT || error == ERROR_NOT_SUPPORTED;
}

NoArchiveBecause CommentCopyRefused(DWORD error, bool outputFolder) {
    if (error == ERROR_DISK_FULL || error == ERROR_HANDLE_DISK_FULL) return NoArchiveBecause::DiskFull;
    if (!IsWriteRefused(error)) return NoArchiveBecause::CommentNotWritten;
    return outputFolder ? NoArchiveBecause::OutputFolderNotWritable : NoArchiveBecause::FolderNotWritable;
}

// The Windows archiver garbles a comment read as UTF-8 (stray bytes after its end, as many
// as the file has bytes more than characters) but reads UTF-16 exactly, so it gets the
// comment as UTF-16LE with a byte-order mark, whatever encoding the user saved it in.
std::vector<std::uint8_t> CommentForArchiver(const Bytes& saved) {
    const std::wstring units = DecodeSavedText(saved).units;
    std::vector<std::uint8_t> bytes{0xFF, 0xFE};
    for (const wchar_t unit : units) {
        bytes.push_back(static_cast<std::uint8_t>(unit & 0xFF));
        bytes.push_back(static_cast<std::uint8_t>(unit >> 8));
    }
    return bytes;
}

std::vector<std::uint8_t> ListFileLine(const WideText& item) {
    std::vector<std::uint8_t> line = WideToUtf8Exactly(item).value_or(Bytes()).data;
    line.push_back('\r');
    line.push_back('\n');
    return line;
}

// The folder the archiver must run in, for the length of the run: it inherits the current
// folder, and a relative name on its line is read from there.
class CurrentFolder {
public:
    explicit CurrentFolder(const WideText& folder) {
        const DWORD size = GetCurrentDirectoryW(0, nullptr);
        std::wstring saved(size, L'\0');
        if (size == 0 || GetCurrentDirectoryW(size, saved.data()) == 0) return;
        saved.resize(size - 1);
        if (SetCurrentDirectoryW(folder.CStr())) saved_ = saved;
    }
    CurrentFolder(const CurrentFolder&) = delete;
    CurrentFolder& operator=(const CurrentFolder&) = delete;
    ~CurrentFolder() {
        if (!saved_.empty()) SetCurrentDirectoryW(saved_.c_str());
    }
    bool Entered() const { return !saved_.empty(); }

private:
    std::wstring saved_;
};

// A current folder, with its trailing backslash, must stay below MAX_PATH - 1 units; the
// interpreter cannot start in a longer one, whatever SetCurrentDirectory accepted.
constexpr std::size_t kLongestCurrentFolder = MAX_PATH - 2;

// The archiver's run: watched, its output is read for the percentage and a cancel ends it.
ConsoleRun RunArchiver(const Text& command, const PackWatch& watch) {
    if (!watch.cancelled) return RunConsoleCommandToEnd(command, OutputChunkHandler);
    ConsoleRunnerSettings settings = ToEndSettings();
    settings.stopRequested = watch.cancelled;
    settings.endOnStop = true;
    ArchiverProgress progress;
    const auto handler = [&](const Text& chunk) -> std::int32_t {
        const std::optional<int> percent = progress.Read(chunk);
        if (percent && watch.percent) watch.percent(*percent);
        return 0;
    };
    return RunConsoleCommandWith(settings, command, handler, 1);
}

}  // namespace

PackOutcome PackItem(const DroppedItem& item, const Settings& settings, const PackWatch& watch) {
    if (!item.text && !WideToUtf8Exactly(item.path)) return NoArchive(NoArchiveBecause::NameInvalid);
    if (NoSuchItem(item.path)) return NoArchive(NoArchiveBecause::ItemMissing);
    // A password shown in the name would otherwise make it another path, or no name at all.
    if (settings.nameShowsPassword && !FitsFileName(settings.password))
        return NoArchive(NoArchiveBecause::PasswordNotInName);
    const Text archiver = DataDir + Text(kArchiverFileName);
    if (!FileExists(TextToWide(archiver))) return NoArchive(NoArchiveBecause::ArchiverMissing);
    const std::optional<Bytes> comment = ReadFileBytes(DataDir + Text(kCommentFileName));
    if (!comment) return NoArchive(NoArchiveBecause::CommentNotRead);

    const ArchiveFolder archiveFolder = ArchiveFolderFor(item, settings, RunDir());
    if (archiveFolder.why != NoArchiveBecause::Unstated) return NoArchive(archiveFolder.why);

    bool runInFolder = false;
    const Plan plan = PlanFor(item, archiveFolder.path, settings, runInFolder);
    if (runInFolder && plan.archiveFolder.View().size() > kLongestCurrentFolder)
        return NoArchive(NoArchiveBecause::PathTooLong);

    RemoveLeftoversOfEndedRuns(plan.archiveFolder);
    // Owned before the run, so the temporary files go on every path that does not publish
    // them, whatever the archiver left there.
    UniqueTemporaryFile temporary = OwnTemporaryFile(OnDisk(plan, plan.temporaryArchive, runInFolder));
    // The comment copy is the first file written where the archive goes: a folder that
    // refuses it refuses the archive too.
    const WideText commentPath = OnDisk(plan, plan.commentCopy, runInFolder);
    if (const DWORD error = WriteNewTemporaryFile(commentPath, CommentForArchiver(*comment)))
        return NoArchive(CommentCopyRefused(error, !settings.outputFolder.Empty()));
    const UniqueTemporaryFile commentCopy = OwnTemporaryFile(commentPath);
    UniqueTemporaryFile listFile;
    if (!plan.listFile.Empty()) {
        const WideText listPath = OnDisk(plan, plan.listFile, runInFolder);
        if (WriteNewTemporaryFile(listPath, ListFileLine(item.path)) != 0)
            return NoArchive(NoArchiveBecause::ListNotWritten);
        listFile = OwnTemporaryFile(listPath);
    }
    std::optional<CurrentFolder> folder;
    if (runInFolder) {
        folder.emplace(plan.archiveFolder);
        if (!folder->Entered()) return NoArchive(NoArchiveBecause::FolderNotEntered);
    }
    // Owned after the folder is entered, so that the volumes (relative names when the
    // archiver runs in the item's folder) are looked for and removed while it still is.
    UniqueTemporaryVolumes volumes(plan.temporaryArchive);

    ArchiverCommandRequest request;
    request.archiver = archiver;
    request.commentFile = plan.commentCopy;
    request.source = plan.source;
    request.listFile = plan.listFile;
    request.archivePath = plan.temporaryArchive;
    request.solid = 1;
    request.method = 3;
    request.password = settings.password;
    request.dictionaryMb = 64;
    request.recurse = 1;
    request.openShared = 1;
    request.volumeSize = settings.volumeSize;
    request.recoveryPercent = settings.recoveryPercent;
    request.excludeMasks = settings.excludeMasks;
    request.testAfterPacking = settings.testAfterPacking ? 1 : 0;
    const ConsoleRun run = RunArchiver(ComposeArchiverCommand(request), watch);
    PackOutcome outcome;
    outcome.exitCode = run.exitCode;
    if (run.stopped) outcome.why = NoArchiveBecause::Cancelled;
    else if (!run.exitCode) outcome.why = NoArchiveBecause::ArchiverNotStarted;
    else if (FilledTheDisk(*run.exitCode, plan.archiveFolder, temporary, volumes)) outcome.why = NoArchiveBecause::DiskFull;
    if (run.exitCode && ArchiverKeepsArchive(*run.exitCode)) {
        const PublishedArchive published = PublishPackedArchive(temporary, volumes, plan.archivePath);
        outcome.archive = published.path;
        outcome.volumes = published.volumes;
        if (!published.path)
            outcome.why = published.found ? NoArchiveBecause::NotPublished : NoArchiveBecause::NothingWritten;
    }
    return outcome;
}
