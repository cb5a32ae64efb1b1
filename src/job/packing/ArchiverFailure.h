#pragma once
#include "archiver/RunArchiver.h"
#include "job/data/ChooseArchiver.h"
#include "job/item/DroppedItem.h"
#include "job/item/PackOutcome.h"
#include "text/Text.h"

// What a look after the archiver's end finds closer than its exit code, or Unstated:
// - 9009, the interpreter's "not a command", while the run's archiver is there: the file is no
//   program the system can run (empty, cut short by a failed copy, something else renamed),
//   ArchiverNotRunnable for data\Rar.exe, InstalledArchiverNotRunnable for an installed
//   WinRAR's. cmd.exe answers 9009 for a missing and a damaged program alike.
// - 6, a file the archiver could not open: the first of the files its output named inside
//   the item that is now gone (FileRemoved), held by another program (FileHeld) or there but
//   refusing to open (FileNotOpened). The archiver's words for why differ by language and by
//   build; the file itself, looked at now, tells the same in every one. A file that opens now
//   was let go in the meantime, and tells nothing.
// With a file, the file (its full path) and the system's words for why it does not open (none
// for one that is gone: the reason says it).
struct ArchiverFailureFound {
    NoArchiveBecause why = NoArchiveBecause::Unstated;
    WideText file;
    WideText systemText;
};
ArchiverFailureFound ArchiverFailure(const ArchiverRun& run, const DroppedItem& item, const ChosenArchiver& archiver);
