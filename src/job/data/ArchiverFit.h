#pragma once
#include "text/Text.h"

// What a Rar.exe found outside the data folder (an installed WinRAR's) is worth to the
// program, judged from its file alone, without running it.
enum class ArchiverFit {
    Fits,         // a 64-bit Windows program (x64, or ARM64, which runs it natively) of version 5 or later
    Missing,      // no file of that name
    NotAProgram,  // there, but no Windows program (empty, cut short, something else)
    Only32Bit,    // a 32-bit program: a WinRAR of 32 bits only
    TooOld,       // earlier than 5 (RAR 4 knows no -hp of RAR 5 archives, no -scu, no -ol), or of no stated version
};

// Reads the program's header (its machine) and its version resource (the file version's major
// number). A Rar.exe of WinRAR always states its version; a program that states none is no
// archiver the line can count on.
ArchiverFit CheckArchiver(const WideText& path);

// The lowest major version of Rar.exe whose switches the program's line uses.
inline constexpr unsigned kLowestArchiverVersion = 5;
