#pragma once
#include <cstdint>
#include <vector>

#include "job/item/DroppedItem.h"
#include "job/item/PackOutcome.h"
#include "job/packing/PackingInputs.h"
#include "text/Text.h"

// Everything decided about packing one item before anything is written: where the archive
// goes, what it is called, the names the archiver's line gives it and the item, and what the
// run writes for the archiver to read.
struct PackPlan {
    WideText archiveFolder;  // beside the item, or 输出文件夹; ends in a backslash
    bool outputFolder = false;  // the folder is 输出文件夹's, not the item's own
    WideText archivePath;    // the name the finished archive takes (or the next free one)
    WideText password;       // what the archive is locked with: 密码's, or one made for it

    // On the archiver's line, full UTF-16 paths as the program's own calls reach them:
    WideText source;  // the item; empty for a merged one
    std::vector<WideText> sources;  // a merged item's members (DroppedItem::members)
    WideText temporaryArchivePath;
    WideText commentCopyPath;
    WideText journalPath;   // the run's journal of these files (RunJournal.h)
    // The list of what 排除 leaves out, written only when it leaves out anything.
    WideText exclusionListPath;
    // The list of a merged item's members, written only when the line has no room for them.
    WideText itemListPath;

    // What the run writes into the comment copy: the comment as UTF-16 for the archiver.
    std::vector<std::uint8_t> commentCopyBytes;

    // Why the item is not packed at all, stated by the check that found it; Unstated when
    // the plan stands.
    NoArchiveBecause why = NoArchiveBecause::Unstated;
    WideText about;  // the file the reason is about, if any (the comment file)
};

// Plans the packing of the item with the data folder's archiver and comment and the run's
// settings (a relative 输出文件夹 taken against the program's folder), checking first, in this
// order, what would make any archive impossible: a name no call can give (NameInvalid), an
// item that is not there (ItemMissing), with 密码=随机 a password nothing would keep
// (PasswordNotKept: neither the name nor the log shows it) or none made (RandomNotMade), no
// name for the archive (ArchiveStemFor's reasons, PasswordNotInName among them), no archiver
// (ArchiverMissing, or in a build without one NoArchiverFound and the installed one's
// refusals: ChooseArchiver.h), no comment (CommentNotRead), no folder for the archive (ArchiveFolderFor's
// reasons). The name's date and time are the moment of the plan. Every item is named on the
// archiver's line by its UTF-16 path, whatever
// characters it holds. The temporary files have ASCII names of this attempt. A merged item
// (MergedItems.h) is checked member by member (the first missing one named), and its archive
// named after its folder (MergedName).
PackPlan PlanPacking(const DroppedItem& item, const PackingInputs& inputs);

// Why the run's archiver cannot pack, Unstated when it can: looked at again for every item,
// so that one removed since the run chose it is missing now.
NoArchiveBecause WithoutArchiver(const ChosenArchiver& archiver);
