/*
 * Turns the outcome of one item into a UTF-8 sentence. An outcome with an archive gets one of two
 * fixed texts, chosen by the exit code; one without gets an opening phrase and the reason from
 * NoArchiveWords. Two sources compete for that reason: a cause found after the run comes first,
 * then a failing exit code, then whatever other cause was recorded. Either way the result is a
 * string's id, looked up in the run's language. Figures, the file concerned and the system's own
 * message follow the reason in that order.
 */
#include "job/report/OutcomeWords.h"

#include <string>

#include "job/publish/ArchiverExitCodes.h"
#include "job/report/ByteSize.h"
#include "job/words/Word.h"
#include "text/CodePage.h"

namespace {

// Word lookups give std::u8string while callers want Bytes; the units are copied one by one with
// no conversion, since both hold UTF-8.
Bytes Words(const std::u8string& utf8) {
    Bytes words;
    words.data.assign(utf8.begin(), utf8.end());
    return words;
}

// What the archiver's exit codes mean, in its own documentation's order.
unsigned ExitCodeMeaning(std::uint32_t code, bool tested) {
    // Code 3 is the only one whose text depends on `tested`; the number itself does not say
    // whether packing or testing met the damage.
    switch (code) {
        case 2: return IDS_EXIT_FATAL;
        case 3: return tested ? IDS_EXIT_TEST_FAILED : IDS_EXIT_CRC;
        case 4: return IDS_EXIT_LOCKED;
        case 5: return IDS_EXIT_WRITE;
        // A file it could not open: held by another program with no sharing at all (with -dh),
        // removed while packing, or refused; the file, looked at after the run, tells which.
        case 6: return IDS_EXIT_OPEN;
        case 7: return IDS_EXIT_USAGE;
        case 8: return IDS_EXIT_MEMORY;
        case 9: return IDS_EXIT_CREATE;
        case 10: return IDS_EXIT_NO_FILES;
        case 11: return IDS_EXIT_BAD_PASSWORD;
        case 12: return IDS_EXIT_READ;
        case 255: return IDS_EXIT_BREAK;
        // cmd.exe's answer for a program it cannot find.
        case 9009: return IDS_ARCHIVER_MISSING;
        // Any code without a case of its own ends here, so an unfamiliar number still gets a
        // sentence. 0 and 1 have no case either: WhyNotPacked asks for a meaning only when
        // ArchiverKeepsArchive has turned the code down.
        default: return IDS_EXIT_OTHER;
    }
}

// What each reason means to the user. Unstated without an exit code means the archiver did
// not run to its end.
unsigned NoArchiveMeaning(NoArchiveBecause why) {
    // There is no default, so a compiler that checks switches over enums can point out a reason
    // without a text. A new reason needs a line here and another in FoundAfterTheRun.
    switch (why) {
        case NoArchiveBecause::Unstated: return IDS_ARCHIVER_NOT_RUN;
        case NoArchiveBecause::NotAnItem: return IDS_NOT_AN_ITEM;
        case NoArchiveBecause::ItemMissing: return IDS_ITEM_MISSING;
        case NoArchiveBecause::LinkLoop: return IDS_LINK_LOOP;
        case NoArchiveBecause::NameInvalid: return IDS_NAME_INVALID;
        case NoArchiveBecause::PasswordNotInName: return IDS_PASSWORD_NOT_IN_NAME;
        case NoArchiveBecause::NameFormatUnknown: return IDS_NAME_FORMAT_UNKNOWN;
        case NoArchiveBecause::PasswordNotInNameFormat: return IDS_PASSWORD_NOT_IN_NAME_FORMAT;
        case NoArchiveBecause::NameFormatEmpty: return IDS_NAME_FORMAT_EMPTY;
        case NoArchiveBecause::NameFormatElsewhere: return IDS_NAME_FORMAT_ELSEWHERE;
        case NoArchiveBecause::NameFormatCharacters: return IDS_NAME_FORMAT_CHARACTERS;
        case NoArchiveBecause::NameFormatEnd: return IDS_NAME_FORMAT_END;
        case NoArchiveBecause::NameFormatReserved: return IDS_NAME_FORMAT_RESERVED;
        case NoArchiveBecause::NameFormatTooLong: return IDS_NAME_FORMAT_TOO_LONG;
        case NoArchiveBecause::RandomNotMade: return IDS_RANDOM_NOT_MADE;
        case NoArchiveBecause::PasswordNotKept: return IDS_PASSWORD_NOT_KEPT;
        case NoArchiveBecause::SeveralItems: return IDS_SEVERAL_ITEMS;
        case NoArchiveBecause::UnknownPreset: return IDS_UNKNOWN_PRESET;
        case NoArchiveBecause::PasswordNotGiven: return IDS_PASSWORD_NOT_GIVEN;
        case NoArchiveBecause::SettingsNotRead: return IDS_SETTINGS_NOT_READ;
        // The same text as exit code 9009 gets in ExitCodeMeaning, so a missing archiver reads
        // alike whichever way it was noticed.
        case NoArchiveBecause::ArchiverMissing: return IDS_ARCHIVER_MISSING;
        case NoArchiveBecause::ArchiverNotRunnable: return IDS_ARCHIVER_NOT_RUNNABLE;
        case NoArchiveBecause::NoArchiverFound: return IDS_NO_ARCHIVER_FOUND;
        case NoArchiveBecause::InstalledArchiver32Bit: return IDS_INSTALLED_ARCHIVER_32BIT;
        case NoArchiveBecause::InstalledArchiverTooOld: return IDS_INSTALLED_ARCHIVER_TOO_OLD;
        case NoArchiveBecause::InstalledArchiverNotRunnable: return IDS_INSTALLED_ARCHIVER_NOT_RUNNABLE;
        case NoArchiveBecause::CommentNotRead: return IDS_COMMENT_NOT_READ;
        case NoArchiveBecause::FolderNotWritable: return IDS_FOLDER_NOT_WRITABLE;
        case NoArchiveBecause::OutputFolderMissing: return IDS_OUTPUT_FOLDER_MISSING;
        case NoArchiveBecause::OutputFolderNotWritable: return IDS_OUTPUT_FOLDER_NOT_WRITABLE;
        case NoArchiveBecause::OutputFolderInsideItem: return IDS_OUTPUT_FOLDER_INSIDE_ITEM;
        case NoArchiveBecause::DiskFull: return IDS_DISK_FULL;
        case NoArchiveBecause::FileRemoved: return IDS_FILE_REMOVED;
        case NoArchiveBecause::FileHeld: return IDS_FILE_HELD;
        // Shares its text with exit code 6: the file could not be opened, and nothing closer is
        // known than the code already says.
        case NoArchiveBecause::FileNotOpened: return IDS_EXIT_OPEN;
        case NoArchiveBecause::CommentNotWritten: return IDS_COMMENT_NOT_WRITTEN;
        case NoArchiveBecause::ExclusionsNotWritten: return IDS_EXCLUSIONS_NOT_WRITTEN;
        case NoArchiveBecause::ItemsNotListed: return IDS_ITEMS_NOT_LISTED;
        case NoArchiveBecause::PathTooLong: return IDS_PATH_TOO_LONG;
        case NoArchiveBecause::JournalNotWritten: return IDS_JOURNAL_NOT_WRITTEN;
        case NoArchiveBecause::ArchiverNotStarted: return IDS_ARCHIVER_NOT_STARTED;
        case NoArchiveBecause::NothingWritten: return IDS_NOTHING_WRITTEN;
        case NoArchiveBecause::NotPublished: return IDS_NOT_PUBLISHED;
        case NoArchiveBecause::ArchiveIncomplete: return IDS_ARCHIVE_INCOMPLETE;
        case NoArchiveBecause::Cancelled: return IDS_CANCELLED;
        case NoArchiveBecause::NoChildren: return IDS_NO_CHILDREN;
        case NoArchiveBecause::ChildrenNotListed: return IDS_CHILDREN_NOT_LISTED;
        case NoArchiveBecause::MergedSameName: return IDS_MERGED_SAME_NAME;
        case NoArchiveBecause::MergedRoot: return IDS_MERGED_ROOT;
        case NoArchiveBecause::MergedFolderIsItem: return IDS_MERGED_FOLDER_IS_ITEM;
    }
    // Reached only by a value outside the enum, which then reads like Unstated.
    return IDS_ARCHIVER_NOT_RUN;
}

// Decides which reasons outrank the exit code in WhyNotPacked. Putting a reason in the wrong group
// changes what the user reads: were FileHeld among the false ones, a run that failed with code 6
// would show the general IDS_EXIT_OPEN in place of IDS_FILE_HELD.
bool FoundAfterTheRun(NoArchiveBecause why) {
    switch (why) {
        case NoArchiveBecause::DiskFull:
        case NoArchiveBecause::ArchiverNotRunnable:
        case NoArchiveBecause::InstalledArchiverNotRunnable:
        case NoArchiveBecause::FileRemoved:
        case NoArchiveBecause::FileHeld:
        case NoArchiveBecause::FileNotOpened:
        case NoArchiveBecause::ArchiveIncomplete: return true;
        // These give way to a failing exit code. Without one, as when the archiver was never
        // started, WhyNotPacked still tells them through NoArchiveMeaning.
        case NoArchiveBecause::Unstated:
        case NoArchiveBecause::NotAnItem:
        case NoArchiveBecause::ItemMissing:
        case NoArchiveBecause::LinkLoop:
        case NoArchiveBecause::NameInvalid:
        case NoArchiveBecause::PasswordNotInName:
        case NoArchiveBecause::NameFormatUnknown:
        case NoArchiveBecause::PasswordNotInNameFormat:
        case NoArchiveBecause::NameFormatEmpty:
        case NoArchiveBecause::NameFormatElsewhere:
        case NoArchiveBecause::NameFormatCharacters:
        case NoArchiveBecause::NameFormatEnd:
        case NoArchiveBecause::NameFormatReserved:
        case NoArchiveBecause::NameFormatTooLong:
        case NoArchiveBecause::RandomNotMade:
        case NoArchiveBecause::PasswordNotKept:
        case NoArchiveBecause::SeveralItems:
        case NoArchiveBecause::UnknownPreset:
        case NoArchiveBecause::PasswordNotGiven:
        case NoArchiveBecause::SettingsNotRead:
        case NoArchiveBecause::ArchiverMissing:
        case NoArchiveBecause::NoArchiverFound:
        case NoArchiveBecause::InstalledArchiver32Bit:
        case NoArchiveBecause::InstalledArchiverTooOld:
        case NoArchiveBecause::CommentNotRead:
        case NoArchiveBecause::FolderNotWritable:
        case NoArchiveBecause::OutputFolderMissing:
        case NoArchiveBecause::OutputFolderNotWritable:
        case NoArchiveBecause::OutputFolderInsideItem:
        case NoArchiveBecause::CommentNotWritten:
        case NoArchiveBecause::ExclusionsNotWritten:
        case NoArchiveBecause::ItemsNotListed:
        case NoArchiveBecause::PathTooLong:
        case NoArchiveBecause::JournalNotWritten:
        case NoArchiveBecause::ArchiverNotStarted:
        case NoArchiveBecause::NothingWritten:
        case NoArchiveBecause::NotPublished:
        case NoArchiveBecause::Cancelled:
        case NoArchiveBecause::NoChildren:
        case NoArchiveBecause::ChildrenNotListed:
        case NoArchiveBecause::MergedSameName:
        case NoArchiveBecause::MergedRoot:
        case NoArchiveBecause::MergedFolderIsItem: return false;
    }
    // For a value outside the enum: it claims no precedence, so a failing exit code would be told
    // instead.
    return false;
}

unsigned WhyNotPacked(const PackOutcome& outcome, bool testAfterPacking) {
    // A cause found after the archiver's end is closer than its exit code: a full disk ends
    // the Windows archiver with "read error" as often as with "write error"; 6 is any file it
    // could not open, and 9009 a damaged archiver as much as a missing one.
    if (FoundAfterTheRun(outcome.why)) return NoArchiveMeaning(outcome.why);
    // An exit code counts as a failure only if there is one and ArchiverKeepsArchive refuses it.
    // The test for presence must come first, because the optional is dereferenced right after it.
    // With a code that keeps the archive, the item still has none for some other reason, such as
    // NotPublished, and that reason is told.
    const bool archiverFailed = outcome.exitCode && !ArchiverKeepsArchive(*outcome.exitCode);
    return archiverFailed ? ExitCodeMeaning(*outcome.exitCode, testAfterPacking) : NoArchiveMeaning(outcome.why);
}

// The reason, and for a disk too small how much the archive needed and how much was left.
std::u8string WhyNotPackedInFull(const PackOutcome& outcome, bool testAfterPacking, Language language) {
    // Holds the reason alone at first; the figures below are added behind it and never replace it.
    std::u8string why = Utf8Word(language, WhyNotPacked(outcome, testAfterPacking));
    // A need of 0 counts as unknown, and then both figures are left out, the free space too. With
    // 2147483648 bytes needed and 1610612736 free, the two additions carry "2.0 GB" and "1.5 GB".
    // Free space of 0 is still shown.
    if (outcome.why == NoArchiveBecause::DiskFull && outcome.neededBytes != 0)
        why += Utf8WordWith(language, IDS_DISK_NEEDED, ByteSizeWords(outcome.neededBytes, language)) +
               Utf8WordWith(language, IDS_DISK_FREE, ByteSizeWords(outcome.freeBytes, language));
    // The length is plain decimal digits, so widening each char to char8_t gives valid UTF-8.
    if (outcome.why == NoArchiveBecause::PathTooLong) {
        const std::string length = std::to_string(outcome.pathLength);
        why += Utf8WordWith(language, IDS_PATH_LENGTH, std::u8string(length.begin(), length.end()));
    }
    return why;
}

}  // namespace

Bytes OutcomeWords(const PackOutcome& outcome, bool testAfterPacking, Language language) {
    // An optional without a value is not equal to 0, so an archive with no exit code takes the
    // next line, as one with a code other than 0 does.
    if (outcome.archive && outcome.exitCode == 0u) return Words(Utf8Word(language, IDS_DONE));
    if (outcome.archive) return Words(Utf8Word(language, IDS_DONE_UNREAD));
    Bytes words = Words(Utf8Word(language, IDS_NOT_PACKED_BECAUSE));
    // The same words a caller gets from NoArchiveWords directly, here without `shownFile`, so the
    // file is named in full.
    const Bytes why = NoArchiveWords(outcome, testAfterPacking, language);
    words.data.insert(words.data.end(), why.data.begin(), why.data.end());
    return words;
}

// The file the reason is about follows it: the log keeps it whole, the notice shortens it.
Bytes NoArchiveWords(const PackOutcome& outcome, bool testAfterPacking, Language language,
                     const std::optional<std::wstring>& shownFile) {
    Bytes words = Words(WhyNotPackedInFull(outcome, testAfterPacking, language));
    // The rest hangs on the file: without one, neither `shownFile` nor the system's text is shown.
    if (outcome.about.Empty()) return words;
    // `shownFile` changes only how the file is displayed; whether one is displayed was decided by
    // outcome.about just before. Given but empty, it still replaces the full name.
    const Bytes about =
        WideToUtf8(WideText{Word(language, IDS_ITEM_BECAUSE) + shownFile.value_or(outcome.about.units)});
    words.data.insert(words.data.end(), about.data.begin(), about.data.end());
    if (outcome.systemText.Empty()) return words;
    // The system's message goes in the same brackets the log puts round the reason for an ignored
    // setting, and comes last, after the file it concerns.
    const Bytes system = WideToUtf8(
        WideText{Word(language, IDS_LOG_WHY_OPEN) + outcome.systemText.units + Word(language, IDS_LOG_WHY_CLOSE)});
    words.data.insert(words.data.end(), system.data.begin(), system.data.end());
    return words;
}
