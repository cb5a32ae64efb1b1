/*
 * Decides, before the archiver starts, whether an item can be packed, and under which names,
 * password and paths. PlanPacking runs its checks in turn and returns at the first that fails,
 * with the reason in the plan and no paths filled in. Once they have passed, it derives the
 * temporary paths from one tag and puts them in the archive's folder. A caller must look at the
 * plan's reason before using anything else in it.
 */
#include "job/packing/PackPlan.h"

#include <windows.h>

#include <optional>
#include <string>

#include "job/data/DataFileNames.h"
#include "job/files/AttemptTag.h"
#include "job/files/FileExists.h"
#include "job/files/IsDirectory.h"
#include "job/files/ReadFileBytes.h"
#include "job/files/TemporaryNames.h"
#include "job/item/ArchiveNaming.h"
#include "job/item/ArchivePath.h"
#include "job/item/MergedItems.h"
#include "job/item/NameFormat.h"
#include "job/item/OutputFolder.h"
#include "job/item/RandomText.h"
#include "text/CodePage.h"
#include "text/PathText.h"
#include "text/SavedText.h"

namespace {

// Only errors saying that the path leads nowhere count as missing. Any other, such as access
// denied, leaves the item to be tried by the archiver.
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
    // FF FE is the byte-order mark, low byte first: a comment of "A" becomes FF FE 41 00.
    std::vector<std::uint8_t> bytes{0xFF, 0xFE};
    const Bytes units = WideToUtf16LeBytes(DecodeSavedText(saved));
    bytes.insert(bytes.end(), units.data.begin(), units.data.end());
    return bytes;
}

// The archive's name (without ".rar") and the password it is locked with.
struct NamedArchive {
    WideText stem;
    WideText password;
    NoArchiveBecause why = NoArchiveBecause::Unstated;
};

// The password is settled before the stem, because the name's pattern may hold it. Both use the
// same values, so a password shown in the name is the one that locks the archive.
NamedArchive NameAndPassword(const DroppedItem& item, const Settings& settings) {
    const WideText pattern = NamePattern(settings);
    NameValues values{.name = {}, .password = settings.password, .moment = LocalMoment(), .random = {}};
    if (settings.randomPasswordLength != 0) {
        // A password made for the archive and written nowhere would lock it for good.
        if (!settings.log && !NameUses(pattern, kPasswordPlaceholder)) return {{}, {}, NoArchiveBecause::PasswordNotKept};
        const std::optional<WideText> password = RandomText(settings.randomPasswordLength);
        if (!password) return {{}, {}, NoArchiveBecause::RandomNotMade};
        values.password = *password;
    }
    // Random text is made only for a pattern that uses it, so a failure to make it cannot stop the
    // other archives.
    if (NameUses(pattern, kRandomPlaceholder)) {
        const std::optional<WideText> random = RandomText(kNameRandomLength);
        if (!random) return {{}, {}, NoArchiveBecause::RandomNotMade};
        values.random = *random;
    }
    // Members are tested first: a merged item takes its name from MergedName, without asking
    // whether its path is a folder.
    values.name = !item.members.empty()     ? MergedName(item.path)
                  : IsDirectory(item.path) ? FolderTitle(item.path)
                                           : FileNameWithoutExtension(item.path);
    const ArchiveStem stem = ArchiveStemFor(settings, values);
    // The password comes from the values, not the settings, since a random one replaces the one
    // set there. A stem that could not be made passes its reason on.
    return {stem.stem, values.password, stem.why};
}

PackPlan NoPlan(NoArchiveBecause why, const WideText& about = WideText()) {
    PackPlan plan;
    plan.why = why;
    plan.about = about;
    return plan;
}

}  // namespace

// The order of the checks decides which reason is reported when several apply: a missing item, for
// instance, is told before a missing archiver.
PackPlan PlanPacking(const DroppedItem& item, const PackingInputs& inputs) {
    const WideText& dataDir = inputs.dataDir;
    const Settings& settings = inputs.settings;
    const std::vector<WideText> packed = PackedPaths(item);
    // Every path passes this test before the disk is asked about any: with one member missing and
    // another not exactly convertible to UTF-8, the answer is NameInvalid.
    for (const WideText& path : packed)
        if (!WideToUtf8Exactly(path)) return NoPlan(NoArchiveBecause::NameInvalid);
    // The path is given only for a merged item, to tell which member is missing; for a single item
    // it stays empty.
    for (const WideText& path : packed)
        if (NoSuchItem(path)) return NoPlan(NoArchiveBecause::ItemMissing, item.members.empty() ? WideText() : path);
    const NamedArchive named = NameAndPassword(item, settings);
    if (named.why != NoArchiveBecause::Unstated) return NoPlan(named.why);
    if (const NoArchiveBecause why = WithoutArchiver(inputs.archiver); why != NoArchiveBecause::Unstated)
        return NoPlan(why);
    // A comment file that cannot be read stops the plan, and the archive is not made without its
    // comment.
    const std::optional<Bytes> comment = ReadFileBytes(dataDir + WideText{kCommentFileName});
    if (!comment) return NoPlan(NoArchiveBecause::CommentNotRead, dataDir + WideText{kCommentFileName});
    const ArchiveFolder archiveFolder = ArchiveFolderFor(item, settings, inputs.programFolder);
    if (archiveFolder.why != NoArchiveBecause::Unstated) return NoPlan(archiveFolder.why);

    PackPlan plan;
    plan.archiveFolder = archiveFolder.path;
    plan.outputFolder = !settings.outputFolder.Empty();
    plan.archivePath = ArchivePathFor(plan.archiveFolder, named.stem);
    plan.password = named.password;
    // One tag serves all the temporary files of this attempt, which differ by their kind alone. A
    // tag taken anew for each would break that tie.
    const WideText tag = AttemptTag();
    plan.temporaryArchivePath = TemporaryPath(plan.archiveFolder, tag, TemporaryKind::Archive);
    plan.commentCopyPath = TemporaryPath(plan.archiveFolder, tag, TemporaryKind::CommentCopy);
    plan.commentCopyBytes = CommentForArchiver(*comment);
    plan.journalPath = TemporaryPath(plan.archiveFolder, tag, TemporaryKind::Journal);
    plan.exclusionListPath = TemporaryPath(plan.archiveFolder, tag, TemporaryKind::ListFile);
    plan.itemListPath = TemporaryPath(plan.archiveFolder, tag, TemporaryKind::ItemList);
    // Either source or sources is filled, not both: PackItem takes a non-empty sources as the sign
    // of a merged item, whose members may go in a list file.
    if (item.members.empty()) plan.source = item.path;
    plan.sources = item.members;
    return plan;
}

// The choice was made earlier, so the file is looked for again now. One that has gone since gives
// ArchiverMissing for the data folder's and NoArchiverFound for an installed one. The other
// sources already stand for a failure, and the look does not change their reason.
NoArchiveBecause WithoutArchiver(const ChosenArchiver& archiver) {
    const bool there = FileExists(archiver.path);
    switch (archiver.source) {
        case ArchiverSource::DataFolder: return there ? NoArchiveBecause::Unstated : NoArchiveBecause::ArchiverMissing;
        case ArchiverSource::Installed: return there ? NoArchiveBecause::Unstated : NoArchiveBecause::NoArchiverFound;
        case ArchiverSource::Missing: return NoArchiveBecause::ArchiverMissing;
        case ArchiverSource::NotFound: return NoArchiveBecause::NoArchiverFound;
        case ArchiverSource::Only32Bit: return NoArchiveBecause::InstalledArchiver32Bit;
        case ArchiverSource::TooOld: return NoArchiveBecause::InstalledArchiverTooOld;
        case ArchiverSource::NotAProgram: return NoArchiveBecause::InstalledArchiverNotRunnable;
    }
    // Reached only by a value outside the cases above, which is refused like an archiver not
    // found.
    return NoArchiveBecause::NoArchiverFound;
}
