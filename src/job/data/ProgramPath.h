#pragma once
#include <windows.h>

#include "text/Text.h"

// GetModuleFileNameW's shape: ProgramPath takes the call as a parameter so that a test can
// stand in for answers the real call gives only on broken systems.
using ModuleFileNameCall = DWORD(WINAPI*)(HMODULE, LPWSTR, DWORD);

// The executable's full path in UTF-16, whatever characters it holds (what Explorer's
// entries run), read whole however long; empty when it cannot be had. A run asks it once.
WideText ProgramPath(ModuleFileNameCall moduleFileName = GetModuleFileNameW);

// The folder that holds the program (its path as ProgramPath gives it), without a trailing
// backslash: C:\Tools\Packer for C:\Tools\Packer\pack.exe, C: for C:\pack.exe. Without the
// program's path (an empty one) the current folder stands in, also without a trailing
// backslash, so the job still has a folder.
WideText ProgramFolder(const WideText& program);
