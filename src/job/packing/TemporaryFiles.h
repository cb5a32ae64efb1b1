#pragma once
#include <optional>
#include <string>
#include <vector>

#include "job/item/PackOutcome.h"
#include "job/packing/PackPlan.h"
#include "job/publish/TemporaryVolumes.h"
#include "win/UniqueTemporaryFile.h"

// The one owner of what a packing run puts in place for the archiver: the files beside the
// archive, all held by full UTF-16 paths. What is not published goes when the owner goes,
// whatever the archiver left there. The members are declared in the order they are put in
// place and given back in the reverse one: the volumes, the comment copy, the temporary
// archive, and last the journal that names them all, so that a run cut short at any moment
// leaves no file its journal does not name.
struct TemporaryFiles {
    UniqueTemporaryFile journal;
    // Owned before the archiver runs, so that it goes on every path that does not publish it.
    UniqueTemporaryFile temporaryArchive;
    UniqueTemporaryFile commentCopy;
    UniqueTemporaryFile exclusionList;  // only when 排除 leaves out anything
    UniqueTemporaryFile itemList;       // only for merged items the line has no room for
    // Empty until the archiver has ended: then the volumes it left are found, once.
    UniqueTemporaryVolumes volumes;

    // Removes what ended runs left in the archive's folder (never the item), writes the
    // journal of this run's files, then puts the plan's files in place: the comment copy, and
    // the list of leftOut (full paths, one a line, UTF-8) when it is not empty. The journal
    // is the first file written where the archive goes: a folder that refuses it refuses the
    // archive too. Answers why the archiver cannot run (DiskFull, FolderNotWritable or
    // OutputFolderNotWritable, JournalNotWritten, CommentNotWritten, ExclusionsNotWritten), or Unstated once
    // everything is in place.
    // The list of `listed` (the plan's item list), when it is not empty, in the same way:
    // ItemsNotListed when it cannot be written.
    NoArchiveBecause Prepare(const PackPlan& plan, const WideText& item, const std::vector<std::wstring>& leftOut,
                             const std::vector<WideText>& listed = {});

    // Once the archiver has ended (nothing writes there any more): finds the volumes it left
    // of the temporary archive, both kinds, and owns them, for the look at the disk, the
    // publishing and the removal to share.
    void TakeVolumes(const PackPlan& plan);
};
