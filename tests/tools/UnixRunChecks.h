#pragma once
// What the tests of RunUnixProgram and the bridge look at from outside a run: a Windows
// child they can end as the program ends the archiver, the Unix processes and the
// temporary folders a run leaves behind.
#include <windows.h>

#include <functional>
#include <optional>
#include <string>

#include "support/Process.h"
#include "support/UnixProcesses.h"
#include "win/UniqueHandle.h"

// A caller of RunUnixProgram that runs its arguments as a Unix command (UnixRunChild.cpp).
inline WideText UnixRunChildPath() { return BuildPath(L"tests\\tools\\unixrunchild.exe"); }

struct StartedChild {
    UniqueProcessInformation process;
    // The read end of the child's standard output and standard error, when asked for.
    UniqueHandle output;
};

// Starts a Windows program in the folder; absent when it cannot be started.
std::optional<StartedChild> StartChild(const std::wstring& commandLine, const std::wstring& folder,
                                       bool pipeOutput = false);


// The name of a temporary run folder of RunUnixProgram left by the Windows process; empty
// when there is none.
std::wstring RunFolderLeftBy(DWORD windowsPid);
