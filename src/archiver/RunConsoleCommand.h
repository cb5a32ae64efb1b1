#pragma once
#include <cstdint>
#include <functional>
#include <optional>

#include "text/Text.h"

// Receives each chunk of the command's output before it is gathered; any answer but 0
// stops the reading at once and leaves that chunk out of the result.
using ChunkHandler = std::function<std::int32_t(const Text& chunk)>;

// Runs `command` (code page 936, without interpreter) through the command interpreter in
// a hidden console child whose standard output and standard error share one pipe, and
// answers everything read from that pipe, once the interpreter has ended and the pipe is
// drained. `handler` is called only when `useHandler` is non-zero; it may be empty
// otherwise. The calling thread's messages are dispatched while it waits. An empty
// command starts nothing and answers the empty text; there is no time limit.
Text RunConsoleCommand(const Text& command, const ChunkHandler& handler, std::int32_t useHandler);

// An idle cycle (no bytes waiting, interpreter still running) waits for the interpreter
// to end or a message to arrive before it peeks again, at most this long. The first wait
// after output is 1 ms and each further idle cycle doubles it up to this limit.
inline constexpr std::uint32_t kRunnerLongestIdleWaitMs = 32;

// The choices RunConsoleCommand makes itself, made by the caller instead: the platform
// family that picks the interpreter, the longest idle wait (0 polls without ever waiting,
// keeping a processor busy; the benchmark compares the two), and whether ConsoleRun.output
// keeps what was read. The handler sees every chunk either way; a caller that never looks
// at the output keeps its memory flat however much the command writes.
struct ConsoleRunnerSettings {
    std::int32_t platformFamily;
    std::uint32_t longestIdleWaitMs;
    bool gather = true;
};

// How a run ended, for a caller that must know whether the command succeeded.
struct ConsoleRun {
    Text output;  // everything gathered, as RunConsoleCommand answers it
    // The interpreter's exit code ("cmd.exe /c" hands over the command's own); absent when
    // nothing could be started, or when the handler stopped the reading before the end.
    std::optional<std::uint32_t> exitCode;
};

// For the item packing: the exit code, and nothing gathered (the handler is always called
// and sees all the output).
ConsoleRun RunConsoleCommandToEnd(const Text& command, const ChunkHandler& handler);

ConsoleRun RunConsoleCommandWith(const ConsoleRunnerSettings& settings, const Text& command,
                                 const ChunkHandler& handler, std::int32_t useHandler);
