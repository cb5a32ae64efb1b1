#pragma once
#include <vector>

#include "text/Text.h"

// Where an installed WinRAR's Rar.exe may be, in the order they are tried, found the ways
// WinRAR records itself: beside WinRAR.exe as its registry key names it ("exe64", and
// "exe32" of a 32-bit WinRAR, in the key's 32-bit view too), beside WinRAR.exe as its App
// Paths entry names it (the program, then its "Path"), each the current user's first and then
// the machine's; then in the usual folders, %ProgramFiles%\WinRAR, %ProgramW6432%\WinRAR,
// the user's own programs (%LOCALAPPDATA%\Programs\WinRAR) and %ProgramFiles(x86)%\WinRAR.
// Nothing is checked here (CheckArchiver is): a path may name no file at all, as after
// WinRAR was removed and its key left behind.
std::vector<WideText> InstalledArchivers();

// Rar.exe beside the program a registry value names: the value as the registry holds it,
// with quotes around it or not, a program's path (WinRAR.exe) or, when it names a folder,
// that folder. Empty for an empty or relative value.
WideText ArchiverBeside(const WideText& value, bool namesFolder);
