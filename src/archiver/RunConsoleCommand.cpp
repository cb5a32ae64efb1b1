#include "archiver/RunConsoleCommand.h"

#include <windows.h>

#include <algorithm>
#include <array>
#include <string>

#include "archiver/InterpreterPrefix.h"
#include "archiver/PlatformFamily.h"
#include "archiver/PumpMessages.h"
#include "win/UniqueHandle.h"

namespace {

// A read takes one byte less than the block holds, so a zero byte always ends the data
// and the chunk can be taken as a NUL-terminated string.
constexpr DWORD kReadBlockSize = 1024;

// Output comes in bursts. Right after a read the idle wait is short, so the rest of a
// burst is taken up almost at once and a full pipe holds the writer up for a moment at
// most; each further idle cycle doubles the wait, so a command that writes nothing for
// minutes costs next to no processor time (under Wine every cycle costs some 0.1 ms of
// processor time, whatever its wait).
constexpr std::uint32_t kFirstIdleWaitMs = 1;

// Sleeps until the interpreter ends, a message arrives or the timeout passes. Without
// MWMO_INPUTAVAILABLE only messages that are new since PumpMessages last looked wake it:
// a WM_QUIT that PumpMessages leaves queued would otherwise end every wait at once and
// bring the busy polling back.
void WaitForInterpreterOrMessage(HANDLE interpreter, std::uint32_t timeoutMs) {
    MsgWaitForMultipleObjects(1, &interpreter, FALSE, timeoutMs, QS_ALLINPUT);
}

// A command may itself end with 259, the code GetExitCodeProcess also answers for a
// process that still runs; the handle's signal tells the two apart. A query that fails
// (nothing was started) leaves the code at 0: ended.
bool InterpreterHasEnded(HANDLE interpreter) {
    DWORD exitCode = 0;
    GetExitCodeProcess(interpreter, &exitCode);
    return exitCode != STILL_ACTIVE || WaitForSingleObject(interpreter, 0) == WAIT_OBJECT_0;
}

// Output written just before the interpreter ended can reach the pipe after the peek that
// found it empty; the loop ends only when the pipe is still empty once the end is known.
bool PipeHoldsBytes(HANDLE readEnd) {
    DWORD available = 0;
    return PeekNamedPipe(readEnd, nullptr, 0, nullptr, &available, nullptr) && available != 0;
}

}  // namespace

Text RunConsoleCommand(const Text& command, const ChunkHandler& handler, std::int32_t useHandler) {
    const ConsoleRunnerSettings settings{GetPlatformFamily(), kRunnerLongestIdleWaitMs};
    return RunConsoleCommandWith(settings, command, handler, useHandler).output;
}

ConsoleRun RunConsoleCommandToEnd(const Text& command, const ChunkHandler& handler) {
    const ConsoleRunnerSettings settings{GetPlatformFamily(), kRunnerLongestIdleWaitMs, false};
    return RunConsoleCommandWith(settings, command, handler, 1);
}

ConsoleRun RunConsoleCommandWith(const ConsoleRunnerSettings& settings, const Text& command,
                                 const ChunkHandler& handler, std::int32_t useHandler) {
    if (command.Empty()) return {};

    // Inheritable, so the interpreter gets the write end and hands it on to the programs
    // it starts, whose output then reaches the same pipe. (It gets a read end as well,
    // which it never uses.)
    SECURITY_ATTRIBUTES inheritable{};
    inheritable.nLength = sizeof inheritable;
    inheritable.bInheritHandle = TRUE;
    UniqueHandle readEnd;
    UniqueHandle writeEnd;
    CreatePipe(readEnd.put(), writeEnd.put(), &inheritable, 0);

    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESHOWWINDOW | STARTF_USESTDHANDLES;
    startup.wShowWindow = SW_HIDE;
    startup.hStdOutput = writeEnd.get();
    startup.hStdError = writeEnd.get();

    // CreateProcessA may write into the command line, so it gets a copy of its own.
    std::string commandLine = (InterpreterPrefix(settings.platformFamily) + command).Bytes();
    PROCESS_INFORMATION started{};
    CreateProcessA(nullptr, commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                   &startup, &started);
    UniqueProcessInformation interpreter;
    interpreter.Adopt(started);
    // Once the children hold the only write ends, the pipe breaks when the last of them
    // ends; and when nothing could be started, the first peek already finds nothing.
    writeEnd.reset();

    ConsoleRun run;
    bool ended = false;
    // Shared by the peek and the read, as a failed peek leaves it unchanged: after a read
    // that emptied a broken pipe, one more (empty) read follows before the exit check.
    DWORD byteCount = 0;
    const std::uint32_t firstIdleWaitMs = std::min(kFirstIdleWaitMs, settings.longestIdleWaitMs);
    std::uint32_t idleWaitMs = firstIdleWaitMs;
    for (;;) {
        PeekNamedPipe(readEnd.get(), nullptr, 0, nullptr, &byteCount, nullptr);
        bool idle = false;
        if (byteCount != 0) {
            std::array<char, kReadBlockSize> block{};
            ReadFile(readEnd.get(), block.data(), kReadBlockSize - 1, &byteCount, nullptr);
            const Text chunk(block.data());
            if (useHandler != 0 && handler(chunk) != 0) break;
            if (settings.gather) run.output += chunk;
            idleWaitMs = firstIdleWaitMs;
        } else if (InterpreterHasEnded(interpreter.process.get())) {
            if (!PipeHoldsBytes(readEnd.get())) {
                ended = true;
                break;
            }
        } else {
            idle = true;
        }
        PumpMessages();
        if (idle && idleWaitMs != 0) {
            WaitForInterpreterOrMessage(interpreter.process.get(), idleWaitMs);
            idleWaitMs = std::min(2 * idleWaitMs, settings.longestIdleWaitMs);
        }
    }
    readEnd.reset();
    DWORD exitCode = 0;
    if (ended && interpreter.process && GetExitCodeProcess(interpreter.process.get(), &exitCode))
        run.exitCode = exitCode;
    return run;
}
