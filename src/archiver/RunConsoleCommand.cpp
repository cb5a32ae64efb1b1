#include "archiver/RunConsoleCommand.h"

#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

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

// Starts the interpreter on the command, hidden, its standard output and standard error the
// pipe's write end; suspended when it has to join a job first. False when nothing started.
bool StartInterpreter(const ConsoleRunnerSettings& settings, const WideText& command, HANDLE writeEnd,
                      bool suspended, UniqueProcessInformation& interpreter) {
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESHOWWINDOW | STARTF_USESTDHANDLES;
    startup.wShowWindow = SW_HIDE;
    startup.hStdOutput = writeEnd;
    startup.hStdError = writeEnd;

    // CreateProcessW may write into the command line, so it gets a copy of its own. The wide
    // call hands the line over as it is: the interpreter, and the programs it starts, read
    // it as Unicode whatever the system's code page.
    std::wstring commandLine = (InterpreterPrefix(settings.platformFamily) + command).units;
    PROCESS_INFORMATION started{};
    const DWORD creation = suspended ? CREATE_SUSPENDED : 0;
    if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, TRUE, creation, nullptr, nullptr,
                        &startup, &started))
        return false;
    interpreter.Adopt(started);
    return true;
}

// How the reading ended: the interpreter's end (and, after the drain, the pipe's), a stop by
// the handler or stopRequested, or a wait that failed.
enum class Reading { Ended, Stopped, Failed };

// Where the blocks go: the caller's handler and choices, and the run's result.
struct BlockSink {
    const ConsoleRunnerSettings& settings;
    const ChunkHandler& handler;
    std::int32_t useHandler;
    ConsoleRun& run;
};

// The chunk of `count` bytes at `data`, up to its first zero byte.
Bytes ChunkAt(const char* data, std::size_t count) {
    const auto* first = reinterpret_cast<const std::uint8_t*>(data);
    const auto* end = std::find(first, first + count, std::uint8_t{0});
    return Bytes{{first, end}};
}

// Dispatches the waiting messages, then asks whether one of them asked for a stop.
bool StopAfterMessages(const ConsoleRunnerSettings& settings) {
    PumpMessages();
    return settings.stopRequested && settings.stopRequested();
}

// Hands the block on a chunk at a time, then dispatches the messages once. Answers false
// when the handler, or a message dispatched after the block, stops the reading; a chunk
// the handler refuses, and the rest of its block, are not handed on or gathered.
bool TakeBlock(const OutputRead& read, const BlockSink& sink) {
    const std::size_t count = read.Count();
    if (count == 0) return true;  // no bytes, no chunk
    for (std::size_t offset = 0; offset < count; offset += kChunkBytes) {
        const Bytes chunk = ChunkAt(read.Data() + offset, std::min(kChunkBytes, count - offset));
        if (sink.useHandler != 0 && sink.handler(chunk) != 0) return false;
        if (!sink.settings.gather) continue;
        std::vector<std::uint8_t>& gathered = sink.run.output.data;
        gathered.insert(gathered.end(), chunk.data.begin(), chunk.data.end());
    }
    return !StopAfterMessages(sink.settings);
}

// The pause before the next read, once a read did not fill its block: the more the reads since
// the last pause took, the shorter (a pipe's worth or more: none).
ULONGLONG PauseMs(std::uint32_t readPauseMs, ULONGLONG takenSincePause) {
    const ULONGLONG taken = std::min<ULONGLONG>(takenSincePause, kOutputPipeBytes);
    return readPauseMs * (kOutputPipeBytes - taken) / kOutputPipeBytes;
}

// Reads while the interpreter runs, until it ends or the reading is stopped.
// A read that does not fill its block leaves the pipe empty: the next one follows a pause
// and takes what came meanwhile. A full read may leave more behind: the next follows at
// once. The more the reads since the last pause took, the shorter the next (up to
// kRunnerReadPauseMs): a command that writes fast is read as often as it needs, and does
// not fill the pipe and wait while the runner pauses. The pause has a fixed end, so a
// stream of messages cannot put the read off. Once the interpreter has ended, a read is in
// flight or done (`state`), none put off by a pause.
Reading ReadWhileRunning(HANDLE interpreter, OutputRead& read, ReadState& state, const BlockSink& sink) {
    const ConsoleRunnerSettings& settings = sink.settings;
    bool pausing = false;
    ULONGLONG pauseEnd = 0;
    ULONGLONG takenSincePause = 0;
    ULONGLONG nextLook = GetTickCount64() + settings.lookEveryMs;
    for (;;) {
        if (state == ReadState::Done && !pausing) {
            if (!TakeBlock(read, sink)) return Reading::Stopped;
            takenSincePause += read.Count();
            if (read.Count() < kBlockBytes && settings.readPauseMs != 0) {
                const ULONGLONG pauseMs = PauseMs(settings.readPauseMs, takenSincePause);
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
        const Wake wake = WaitForAnything(interpreter, readEvent, timeoutMs);
        if (wake == Wake::Interpreter) break;
        // The wait cannot fail on handles of its own; should it, the run ends without an
        // exit code rather than spin.
        if (wake == Wake::Failed) return Reading::Failed;
        if (wake == Wake::Read) state = read.Finish();
        if (wake == Wake::Message && StopAfterMessages(settings)) return Reading::Stopped;
        if (wake == Wake::Timeout) {
            const ULONGLONG then = GetTickCount64();
            if (settings.lookEveryMs != 0 && then >= nextLook) {
                if (StopAfterMessages(settings)) return Reading::Stopped;
                nextLook = then + (settings.lookAgainMs ? settings.lookAgainMs() : settings.lookEveryMs);
            }
            if (pausing && then >= pauseEnd) {
                pausing = false;
                state = read.Start();
            }
        }
    }
    if (pausing) state = read.Start();
    return Reading::Ended;
}

// Everything the interpreter and the programs it waited for wrote is in the pipe by now.
// Programs it left running may hold a write end for ever, so the pipe is read until it
// is empty, not until it breaks.
// Under Wine a read of bytes that are already there may still come back pending and
// finish a moment later; cancelled at once, it takes nothing and the bytes would be left
// behind (1 run in 40 under load). So a pending read gets a moment while the pipe holds
// bytes, and the pipe is looked at again before it counts as empty.
Reading DrainPipe(HANDLE readEnd, OutputRead& read, ReadState state, const BlockSink& sink) {
    for (unsigned emptyReads = 0;;) {
        if (state == ReadState::Pending) {
            if (PipeHoldsBytes(readEnd)) WaitForSingleObject(read.Event(), kDrainReadWaitMs);
            state = read.Cancel();
        }
        if (state == ReadState::Done && read.Count() != 0) {
            emptyReads = 0;
            if (!TakeBlock(read, sink)) return Reading::Stopped;
        } else if (state == ReadState::Ended || !PipeHoldsBytes(readEnd) || ++emptyReads > kDrainAttempts) {
            return Reading::Ended;
        }
        state = read.Start();
    }
}

}  // namespace

Bytes RunConsoleCommand(const WideText& command, const ChunkHandler& handler, std::int32_t useHandler) {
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

    // A run that may have to end its command starts the interpreter suspended, so that it is
    // in the job before it can start anything.
    const bool inJob = settings.endOnStop || settings.endWithCaller;
    UniqueProcessInformation interpreter;
    if (!StartInterpreter(settings, command, pipe.writeEnd.get(), inJob, interpreter)) return {};
    const CommandJob job = inJob ? CommandJob(interpreter.process.get(), settings.endWithCaller) : CommandJob();
    if (inJob) ResumeThread(interpreter.thread.get());
    // The interpreter and the programs it starts now hold the only write ends.
    pipe.writeEnd.reset();

    ConsoleRun run;
    const BlockSink sink{settings, handler, useHandler, run};
    ReadState state = read.Start();
    Reading reading = ReadWhileRunning(interpreter.process.get(), read, state, sink);
    if (reading == Reading::Ended) reading = DrainPipe(pipe.readEnd.get(), read, state, sink);
    if (reading == Reading::Failed) return run;
    if (reading == Reading::Stopped) {
        run.stopped = true;
        if (settings.endOnStop) job.End(interpreter.process.get());
        return run;
    }
    DWORD exitCode = 0;
    if (GetExitCodeProcess(interpreter.process.get(), &exitCode)) run.exitCode = exitCode;
    return run;
}
