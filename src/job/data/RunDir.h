#pragma once
#include <windows.h>

#include "text/Text.h"

// GetModuleFileNameW's shape: RunDir takes the call as a parameter so that a test can
// stand in for answers the real call gives only on broken systems.
using ModuleFileNameCall = DWORD(WINAPI*)(HMODULE, LPWSTR, DWORD);

// The folder that holds the program's executable, without a trailing backslash
// (C:\Tools\Packer for C:\Tools\Packer\pack.exe, C: for C:\pack.exe), in UTF-16 whatever
// characters it holds. The path is read whole, however long. When the executable's path
// cannot be had at all, the current folder stands in (also without a trailing
// backslash), so the job still has a folder.
WideText RunDir(ModuleFileNameCall moduleFileName = GetModuleFileNameW);

// The executable's full path in UTF-16, whatever characters it holds (what Explorer's
// entries run); empty when it cannot be had.
WideText ProgramPath();
