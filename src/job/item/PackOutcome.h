#pragma once
#include <cstdint>
#include <optional>

#include "text/Text.h"

// Why an item got no archive, stated by the step that failed; where the archiver ran to its
// end, its exit code tells why, unless a closer look found the cause (DiskFull, a damaged
// archiver, the file it could not open).
enum class NoArchiveBecause {
    Unstated,           // an archive was made, or the exit code tells why not
    NotAnItem,          // an empty argument, or a drive or share root
    ItemMissing,        // no file or folder of that name
    LinkLoop,           // a folder inside the item leads back to one above it: the walk would never end
    NameInvalid,        // the name is not valid UTF-16 (a lone surrogate): no call can name it
    PasswordNotInName,  // the name shows the password, which holds a character no file name can
    // 名字格式 (NameFormat.h) makes no name for the archive:
    NameFormatUnknown,        // a { opens no placeholder the program knows
    PasswordNotInNameFormat,  // the pattern shows the password, which holds a character no file name can
    NameFormatEmpty,          // the name it makes is empty
    NameFormatElsewhere,      // the name holds \ or /, or is only dots: a path, not a name
    NameFormatCharacters,     // the name holds a character no file name can
    NameFormatEnd,            // the name ends in a dot or a blank
    NameFormatReserved,       // the name is a device's (CON, NUL, ...)
    NameFormatTooLong,        // the name leaves no room for ".rar", a copy's number and a volume's
    RandomNotMade,            // the system's random source gave nothing for 密码=随机 or {随机}
    PasswordNotKept,          // 密码=随机, and neither the name nor the log would keep the password
    SeveralItems,       // several items at once, and the settings do not ask to pack each
    UnknownPreset,      // the entry's argument or the program's file name names a preset the settings file lacks
    PasswordNotGiven,   // the settings file gives the run's settings no 密码 line the reader understood
    SettingsNotRead,    // the settings file cannot be read
    ArchiverMissing,    // data\Rar.exe is not there
    ArchiverNotRunnable,  // data\Rar.exe is there but no program the system can run (empty, cut short)
    // A build that carries no archiver, and no data\Rar.exe:
    NoArchiverFound,               // no installed WinRAR either
    InstalledArchiver32Bit,        // the WinRAR installed is a 32-bit one only
    InstalledArchiverTooOld,       // the installed Rar.exe is earlier than version 5
    InstalledArchiverNotRunnable,  // the installed Rar.exe is no program the system can run
    CommentNotRead,     // data\注释.txt cannot be read
    FolderNotWritable,  // the folder the archive goes to refuses new files
    OutputFolderMissing,      // 输出文件夹 names no folder that exists
    OutputFolderNotWritable,  // 输出文件夹 refuses new files
    OutputFolderInsideItem,   // 输出文件夹 lies in the folder being packed, which would take in its own archive
    DiskFull,                 // the archiver filled the disk it wrote to
    FileRemoved,        // a file the archiver could not open was gone after the run: removed while packing
    FileHeld,           // a file the archiver could not open is held by another program
    FileNotOpened,      // a file the archiver could not open is there, but will not open
    CommentNotWritten,  // the archiver's copy of the comment could not be written
    ExclusionsNotWritten,  // the archiver's list of what 排除 leaves out could not be written
    ItemsNotListed,     // the archiver's list of the items merged into one archive could not be written
    PathTooLong,        // the archiver's line, which holds the item's path several times, is longer than the interpreter runs
    JournalNotWritten,  // the journal of the run's temporary files could not be written
    ArchiverNotStarted, // the interpreter could not be started
    NothingWritten,     // the archiver ended well but left no archive
    NotPublished,       // the archive could not be moved to a free name
    ArchiveIncomplete,  // the archiver ended as if it had finished, but its archive does not read to its end
    Cancelled,          // the user cancelled the run
    NoChildren,         // 子项分别压缩: the folder holds no file or folder to pack on its own
    ChildrenNotListed,  // 子项分别压缩: what the folder holds cannot be listed
    // 多项合并压缩 (MergedItems.h) makes no archive of the run's items:
    MergedSameName,     // two items of different folders have one name: the archive's top level holds one
    MergedRoot,         // one item is a drive or share root (or names nothing)
    MergedFolderIsItem, // the folder the archive goes to is one of the items, or lies in one
};

// What packing one item came to.
struct PackOutcome {
    // The archiver's exit code, when it was started and ran to its end.
    std::optional<std::uint32_t> exitCode;
    // The name the finished archive was published under (its first volume's, for a set of
    // volumes); absent when there is none.
    std::optional<WideText> archive;
    // The installed WinRAR's Rar.exe the item was planned with; absent for data\Rar.exe. The
    // log names it, so that a user can tell which archiver made an archive.
    std::optional<WideText> archiver;
    // How many volumes the archive was published as; 0 for an archive in one piece.
    unsigned volumes = 0;
    // The password the archive is locked with (empty for none), and whether it was made for
    // it (密码=随机); as planned, also when no archive came of it.
    WideText password;
    bool passwordMade = false;
    NoArchiveBecause why = NoArchiveBecause::Unstated;
    // With DiskFull: the least the archive needed there, and the space that was left (the
    // least seen while the archiver ran); 0 and 0 when not known.
    std::uint64_t neededBytes = 0;
    std::uint64_t freeBytes = 0;
    // With PathTooLong: the item path's length, in the characters Windows counts (UTF-16 units).
    std::uint64_t pathLength = 0;
    // The file the reason is about (the settings file, a file the archiver could not open),
    // as a full path; empty when the reason names none. And the system's words for why that
    // file would not open, where it gave any.
    WideText about;
    WideText systemText;
};

// The outcome of a disk with less room than the archive needs, before the archiver ran.
inline PackOutcome DiskShort(std::uint64_t neededBytes, std::uint64_t freeBytes) {
    PackOutcome outcome;
    outcome.why = NoArchiveBecause::DiskFull;
    outcome.neededBytes = neededBytes;
    outcome.freeBytes = freeBytes;
    return outcome;
}

// The outcome of an item path too long for the archiver's line.
inline PackOutcome PathTooLong(std::uint64_t pathLength) {
    PackOutcome outcome;
    outcome.why = NoArchiveBecause::PathTooLong;
    outcome.pathLength = pathLength;
    return outcome;
}

// The outcome of a step that ended the packing before the archiver ran.
inline PackOutcome NoArchive(NoArchiveBecause why, const WideText& about = WideText()) {
    PackOutcome outcome;
    outcome.why = why;
    outcome.about = about;
    return outcome;
}
