#include "archiver/RunConsoleCommand.h"

#include <windows.h>

#include <algorithm>
#include <string>

#include "archiver/CommandJob.h"
#include "archiver/Interpreter.h"
#include "archiver/OutputPipe.h"
#include "win/OverlappedRead.h"
#include "win/PumpMessages.h"
#include "win/UniqueHandle.h"

namespace {

// After the interpreter's end: how long a read of bytes already in the pipe may take, and
// how often the pipe may answer "bytes here" to a read that takes none.
constexpr DWORD kDrainReadWaitMs = 1000;
constexpr unsigned kDrainAttempts = 10;

bool PipeHoldsBytes(HANDLE readEnd) {
    DWORD available = 0;
    return PeekNamedPipe(readEnd, nullptr, 0, nullptr, &available, nullptr) && available != 0;
}

// The handler's chunks are at most this long (the contract of RunConsoleCommand). Under
// Wine every read is a wineserver request whatever it takes, so a read takes a block of 64
// of them, 65,472 bytes; whole chunks, so a full block holds no short chunk.
constexpr std::size_t kChunkBytes = 1023;
constexpr std::size_t kBlockBytes = 64 * kChunkBytes;
using OutputRead = OverlappedRead<kBlockBytes>;

enum class Wake { Interpreter, Read, Message, Timeout, Failed };

// Sleeps until the interpreter ends, the read in flight (if any) finishes, a message
// arrives or the timeout passes. Without MWMO_INPUTAVAILABLE only messages that are new
// since PumpMessages last looked wake it: a WM_QUIT that PumpMessages leaves queued would
// otherwise end every wait at once and keep a processor busy.
Wake WaitForAnything(HANDLE interpreter, HANDLE readEvent, DWORD timeoutMs) {
    const HANDLE handles[2] = {interpreter, readEvent};
    const DWORD count = readEvent != nullptr ? 2 : 1;
    const DWORD result = MsgWaitForMultipleObjectsEx(count, handles, timeoutMs, QS_ALLINPUT, 0);
    if (result == WAIT_OBJECT_0) return Wake::Interpreter;
    if (result == WAIT_OBJECT_0 + 1 && count == 2) return Wake::Read;
    if (result == WAIT_OBJECT_0 + count) return Wake::Message;
    if (result == WAIT_TIMEOUT) return Wake::Timeout;
    return Wake::Failed;
}

}  // namespace

Text RunConsoleCommand(const WideText& command, const ChunkHandler& handler, std::int32_t useHandler) {
    const ConsoleRunnerSettings settings{.platformFamily = GetPlatformFamily()};
    return RunConsoleCommandWith(settings, command, handler, useHandler).output;
}

ConsoleRun RunConsoleCommandWith(const ConsoleRunnerSettings& settings, const WideText& command,
                                 const ChunkHandler& handler, std::int32_t useHandler) {
    if (command.Empty()) return {};
    OutputPipe pipe = CreateOutputPipe();
    if (!pipe.readEnd) return {};
    // Declared after the pipe, so a read still in flight is cancelled while its handle is
    // open. Made before the interpreter starts: a command whose output nobody read would
    // stop for good once the pipe is full.
    OutputRead read(pipe.readEnd.get());
    if (!read.Ready()) return {};

    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESHOWWINDOW | STARTF_USESTDHANDLES;
    startup.wShowWindow = SW_HIDE;
    startup.hStdOutput = pipe.writeEnd.get();
    startup.hStdError = pipe.writeEnd.get();

    // CreateProcessW may write into the command line, so it gets a copy of its own. The wide
    // call hands the line over as it is: the interpreter, and the programs it starts, read
    // it as Unicode whatever the system's code page.
    std::wstring commandLine = (InterpreterPrefix(settings.platformFamily) + command).units;
    PROCESS_INFORMATION started{};
    // A run that may have to end its command starts the interpreter suspended, so that it is
    // in the job before it can start anything.
    const bool inJob = settings.endOnStop || settings.endWithCaller;
    const DWORD creation = inJob ? CREATE_SUSPENDED : 0;
    if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, TRUE, creation, nullptr, nullptr,
                        &startup, &started))
        return {};
    UniqueProcessInformation interpreter;
    interpreter.Adopt(started);
    const CommandJob job = inJob ? CommandJob(interpreter.process.get(), settings.endWithCaller) : CommandJob();
    if (inJob) ResumeThread(interpreter.thread.get());
    // The interpreter and the programs it starts now hold the only write ends.
    pipe.writeEnd.reset();

    ConsoleRun run;
    const auto stop = [&] {
        run.stopped = true;
        if (settings.endOnStop) job.End(interpreter.process.get());
        return run;
    };
    // Dispatches the waiting messages, then asks whether one of them asked for a stop.
    const auto stopAfterMessages = [&] {
        PumpMessages();
        return settings.stopRequested && settings.stopRequested();
    };
    // Hands the block on a chunk at a time, then dispatches the messages once. Answers false
    // when the handler, or a message dispatched after the block, stops the reading; a chunk
    // the handler refuses, and the rest of its block, are not handed on or gathered.
    const auto take = [&] {
        const std::size_t count = read.Count();
        if (count == 0) return true;  // no bytes, no chunk
        for (std::size_t offset = 0; offset < count; offset += kChunkBytes) {
            const Text chunk(read.Data() + offset, std::min(kChunkBytes, count - offset));
            if (useHandler != 0 && handler(chunk) != 0) return false;
            if (settings.gather) run.output += chunk;
        }
        return !stopAfterMessages();
    };

    // A read that does not fill its block leaves the pipe empty: the next one follows a pause
    // and takes what came meanwhile. A full read may leave more behind: the next follows at
    // once. The more the reads since the last pause took, the shorter the next (up to
    // kRunnerReadPauseMs): a command that writes fast is read as often as it needs, and does
    // not fill the pipe and wait while the runner pauses. The pause has a fixed end, so a
    // stream of messages cannot put the read off.
    ReadState state = read.Start();
    bool pausing = false;
    ULONGLONG pauseEnd = 0;
    ULONGLONG takenSincePause = 0;
    ULONGLONG nextLook = GetTickCount64() + settings.lookEveryMs;
    for (;;) {
        if (state == ReadState::Done && !pausing) {
            if (!take()) return stop();
            takenSincePause += read.Count();
            if (read.Count() < kBlockBytes && settings.readPauseMs != 0) {
                const ULONGLONG taken = std::min<ULONGLONG>(takenSincePause, kOutputPipeBytes);
                const ULONGLONG pauseMs = settings.readPauseMs * (kOutputPipeBytes - taken) / kOutputPipeBytes;
                takenSincePause = 0;
                pausing = pauseMs != 0;
                pauseEnd = GetTickCount64() + pauseMs;
            }
            if (!pausing) state = read.Start();
            continue;
        }
        const ULONGLONG now = GetTickCount64();
        DWORD timeoutMs = !pausing ? INFINITE : now < pauseEnd ? static_cast<DWORD>(pauseEnd - now) : 0;
        if (settings.lookEveryMs != 0)
            timeoutMs = std::min<DWORD>(timeoutMs, now < nextLook ? static_cast<DWORD>(nextLook - now) : 0);
        const HANDLE readEvent = state == ReadState::Pending ? read.Event() : nullptr;
        const Wake wake = WaitForAnything(interpreter.process.get(), readEvent, timeoutMs);
        if (wake == Wake::Interpreter) break;
        // The wait cannot fail on handles of its own; should it, the run ends without an
        // exit code rather than spin.
        if (wake == Wake::Failed) return run;
        if (wake == Wake::Read) state = read.Finish();
        if (wake == Wake::Message && stopAfterMessages()) return stop();
        if (wake == Wake::Timeout) {
            const ULONGLONG then = GetTickCount64();
            if (settings.lookEveryMs != 0 && then >= nextLook) {
                if (stopAfterMessages()) return stop();
                nextLook = then + (settings.lookAgainMs ? settings.lookAgainMs() : settings.lookEveryMs);
            }
            if (pausing && then >= pauseEnd) {
                pausing = false;
                state = read.Start();
            }
        }
    }

    // Everything the interpreter and the programs it waited for wrote is in the pipe by now.
    // Programs it left running may hold a write end for ever, so the pipe is read until it
    // is empty, not until it breaks.
    // Under Wine a read of bytes that are already there may still come back pending and
    // finish a moment later; cancelled at once, it takes nothing and the bytes would be left
    // behind (1 run in 40 under load). So a pending read gets a moment while the pipe holds
    // bytes, and the pipe is looked at again before it counts as empty.
    if (pausing) state = read.Start();
    for (unsigned emptyReads = 0;;) {
        if (state == ReadState::Pending) {
            if (PipeHoldsBytes(pipe.readEnd.get())) WaitForSingleObject(read.Event(), kDrainReadWaitMs);
            state = read.Cancel();
        }
        if (state == ReadState::Done && read.Count() != 0) {
            emptyReads = 0;
            if (!take()) return stop();
        } else if (state == ReadState::Ended || !PipeHoldsBytes(pipe.readEnd.get()) || ++emptyReads > kDrainAttempts) {
            break;
        }
        state = read.Start();
    }
    DWORD exitCode = 0;
    if (GetExitCodeProcess(interpreter.process.get(), &exitCode)) run.exitCode = exitCode;
    return run;
}
