#pragma once
#include <cstdint>
#include <vector>

#include "job/item/DroppedItem.h"
#include "job/item/PackOutcome.h"
#include "job/settings/Settings.h"
#include "text/Text.h"

// Everything decided about packing one item before anything is written: where the archive
// goes, what it is called, the names the archiver's line gives it and the item, and what the
// run writes for the archiver to read.
struct PackPlan {
    WideText archiveFolder;  // beside the item, or 输出文件夹; ends in a backslash
    bool outputFolder = false;  // the folder is 输出文件夹's, not the item's own
    WideText archivePath;    // the name the finished archive takes (or the next free one)
    // True when the archive's folder cannot be written in code page 936: the archiver then
    // runs in it, and the names on its line are relative to it.
    bool runInFolder = false;

    // On the archiver's line, in code page 936:
    Text source;            // the item, or empty when a list file names it
    Text listFile;          // the list file, or empty
    Text temporaryArchive;  // the temporary archive the archiver writes
    Text commentCopy;       // the archiver's copy of the comment

    // The same files as the program's own calls reach them: full UTF-16 paths.
    WideText temporaryArchivePath;
    WideText commentCopyPath;
    WideText listFilePath;  // empty when there is no list file
    WideText journalPath;   // the run's journal of these files (RunJournal.h)

    // What the run writes into them: the comment as UTF-16 for the archiver, and the list
    // file's line naming the item in UTF-8.
    std::vector<std::uint8_t> commentCopyBytes;
    std::vector<std::uint8_t> listFileBytes;

    // Why the item is not packed at all, stated by the check that found it; Unstated when
    // the plan stands.
    NoArchiveBecause why = NoArchiveBecause::Unstated;
};

// Plans the packing of the item with the data folder's archiver and comment (dataDir ends
// in a backslash), checking first, in this order, what would make any archive impossible:
// a name no call can give (NameInvalid), an item that is not there (ItemMissing), a password
// the archive's name would show but no file name can hold (PasswordNotInName), no archiver
// (ArchiverMissing), no comment (CommentNotRead), no folder for the archive (ArchiveFolderFor's
// reasons), and a folder too long for the interpreter to run in (PathTooLong). An item code
// page 936 holds is named on the archiver's line as the program has always named it; one it
// cannot hold reaches the archiver through a UTF-8 list file. The temporary files have ASCII
// names of this attempt.
PackPlan PlanPacking(const DroppedItem& item, const Text& dataDir, const Settings& settings);

// The archiver in the data folder.
Text ArchiverIn(const Text& dataDir);
