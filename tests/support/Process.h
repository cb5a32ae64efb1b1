#pragma once
#include <windows.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "text/Text.h"
#include "win/UniqueHandle.h"

// Starts a Windows program with the given full command line in the given folder (none: the
// test's own) and waits for it. Answers its exit code, or -1 when it could not be started or
// did not end within the time limit.
long RunAndWait(const WideText& commandLine, const WideText& currentFolder, unsigned timeoutMs = 120000);

// A path in the build tree or source tree, as a Windows path.
WideText BuildPath(std::wstring_view relative);
WideText SourcePath(std::wstring_view relative);

// Whether the process (a handle with PROCESS_QUERY_LIMITED_INFORMATION) runs the program of
// that file name ("explorer.exe"), in any folder.
bool RunsProgram(HANDLE process, const std::wstring& program);

// Looks at the condition every 20 ms until it holds (true) or the time is up (false).
bool WaitUntil(const std::function<bool()>& condition, unsigned limitMs = 10000);

// A process a run started, held by a handle taken while it ran: its id cannot name another
// process meanwhile, and the handle tells when it has ended.
struct StartedProcess {
    std::wstring program;  // the name of its executable
    UniqueHandle handle;
};

// Every process below `root` in the process tree: its children, theirs, and so on, each
// opened while it runs. A process names its parent only by an id, which may have been
// handed out again since; so a process counts as a child only when it started after its
// parent. Wine's desktop shell (explorer.exe), which starts as a child of the first program
// that opens a window on a desktop, serves the desktop, not the run, and is left out.
std::vector<StartedProcess> ProcessesStartedBy(HANDLE root, DWORD rootId);
