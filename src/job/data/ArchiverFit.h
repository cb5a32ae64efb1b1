#pragma once
#include "text/Text.h"

// What a Rar.exe found outside the data folder (an installed WinRAR's) is worth to the
// program, judged from its file alone, without running it.
enum class ArchiverFit {
    Fits,         // a 64-bit Windows program (x64, or ARM64, which runs it natively) of version 5 or later
    Missing,      // no file of that name
    NotAProgram,  // there, but no Windows program (empty, cut short, something else)
    Only32Bit,    // a 32-bit program: a WinRAR of 32 bits only
    TooOld,       // states a version earlier than 5 (RAR 4 makes no RAR 5 archives and knows no -ol)
};

// Reads the program's header (its machine) and its version resource (the file version's major
// number). A program that states no version is taken as it is: every Rar.exe of WinRAR states
// one, and refusing one that did not would leave a user with a working archiver unable to
// pack, where a wrong one only fails its run with the archiver's own exit code.
ArchiverFit CheckArchiver(const WideText& path);

// The lowest major version of Rar.exe whose switches the program's line uses.
inline constexpr unsigned kLowestArchiverVersion = 5;
