#pragma once
#include <cstdint>
#include <functional>
#include <optional>

#include "text/Text.h"

// Receives each chunk of the command's output before it is gathered; any answer but 0
// stops the reading at once and leaves that chunk, and every chunk after it, out of the
// result. The bytes are the command's own: what they encode is for the reader of each
// output to know (ArchiverProgress.h, NamedFiles.h).
using ChunkHandler = std::function<std::int32_t(const Bytes& chunk)>;

// Runs `command` (UTF-16, without interpreter, handed to the interpreter as a Unicode line) through the command interpreter in
// a hidden console child whose standard output and standard error share one pipe, and
// answers everything read from that pipe, once the interpreter has ended and the pipe is
// drained. Chunks are at most 1,023 bytes, in order, each cut at its first zero byte: the
// pipe is read in blocks of up to 64 chunks, each cut into chunks at every 1,023 bytes.
// `handler` is called only when `useHandler` is non-zero; it may be empty otherwise. It
// sleeps until output arrives, the interpreter ends or a message comes for the calling
// thread; the messages are dispatched then, and after each block's chunks. Programs that
// the interpreter leaves running do not hold it up. An empty command starts nothing and
// answers no bytes; there is no time limit.
Bytes RunConsoleCommand(const WideText& command, const ChunkHandler& handler, std::int32_t useHandler);

// After a read that did not fill its block, and so emptied the pipe, the runner waits up to
// this long (or for the interpreter's end or a message) before it reads again, so that a
// command writing a line at a time is read many lines at a time; the more it took since the
// last wait, the shorter the next, so that a command writing fast does not fill the pipe
// meanwhile. A read after a quiet spell is already waiting, so the first output after it is
// taken at once.
inline constexpr std::uint32_t kRunnerReadPauseMs = 200;

// The choices RunConsoleCommand makes itself, made by the caller instead.
struct ConsoleRunnerSettings {
    std::int32_t platformFamily;  // picks the interpreter (InterpreterPrefix)
    // Whether ConsoleRun.output keeps what was read. The handler sees every chunk either
    // way; a caller that never looks at the output keeps its memory flat however much the
    // command writes.
    bool gather = true;
    std::uint32_t readPauseMs = kRunnerReadPauseMs;  // 0 reads again at once
    // Asked each time the runner has dispatched messages (a user's command comes as one):
    // when a message woke it, after each block's chunks, and every lookEveryMs. True stops
    // the reading as a handler's non-zero answer does.
    std::function<bool()> stopRequested = nullptr;
    // When not 0, the runner also wakes this long after the start while the command runs,
    // output or not, to dispatch messages and ask stopRequested, and again each time as long
    // after that as lookAgainMs answers then (lookEveryMs again without it): a caller that
    // watches what the command does to the disk sees it also while the command writes
    // nothing, as often as it needs to.
    std::uint32_t lookEveryMs = 0;
    std::function<std::uint32_t()> lookAgainMs = nullptr;
    // Whether a stop also ends the command: the interpreter and every program started under
    // it, which the runner then waits for, so that nothing they held open is still in use
    // when it returns. Without it they are left to run on.
    bool endOnStop = false;
    // Whether the command ends with this process: should it end during the run, however it
    // ends (Task Manager, a log-off), the interpreter and every program started under it end
    // too. They run in a job that the system ends with this process's handle to it; where
    // the system will not make or join the job (jobs that do not nest) the run goes on
    // without. Once the run returns, what the command left running runs on.
    bool endWithCaller = false;
};

// How a run ended, for a caller that must know whether the command succeeded.
struct ConsoleRun {
    Bytes output;  // everything gathered, as RunConsoleCommand answers it
    // The interpreter's exit code ("cmd.exe /c" hands over the command's own); absent when
    // nothing could be started, or when the reading was stopped before the end.
    std::optional<std::uint32_t> exitCode;
    bool stopped = false;  // the handler or stopRequested stopped the reading
};

ConsoleRun RunConsoleCommandWith(const ConsoleRunnerSettings& settings, const WideText& command,
                                 const ChunkHandler& handler, std::int32_t useHandler);
