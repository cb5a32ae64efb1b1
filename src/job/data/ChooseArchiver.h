#pragma once
#include <vector>

#include "job/data/ArchiverFit.h"
#include "text/Text.h"

// Which archiver a run packs with, chosen once at its start.
enum class ArchiverSource {
    DataFolder,  // data\Rar.exe: the user's own, or the one this build carries, written there
    Installed,   // an installed WinRAR's Rar.exe, used where it is
    Missing,     // a build that carries its archiver, and data\Rar.exe could not be written
    NotFound,    // a build that carries none: no data\Rar.exe, and no installed WinRAR
    Only32Bit,   // the only WinRAR found is a 32-bit one
    TooOld,      // the only Rar.exe found is earlier than version 5
    NotAProgram, // the only Rar.exe found is no program (damaged)
};

struct ChosenArchiver {
    WideText path;  // the archiver's full path; empty when none is used
    ArchiverSource source = ArchiverSource::NotFound;
};

// Where installed archivers may be (InstalledArchivers.h's shape).
using InstalledArchiversCall = std::vector<WideText> (*)();

// First found wins: data\Rar.exe in the data folder (dataDir ends in a backslash), whatever
// it is, as the data folder's files always are; else, in a build that carries no archiver,
// the first installed one that fits (CheckArchiver). A build that carries one writes it into
// the data folder itself, so it never looks for another: without data\Rar.exe it has none
// (Missing). When every installed Rar.exe found is refused, the first one's reason is the run's; when
// none is there at all, NotFound.
ChosenArchiver ChooseArchiver(const WideText& dataDir, bool carriesArchiver, InstalledArchiversCall installed);
