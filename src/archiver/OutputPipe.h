#pragma once
#include <windows.h>

#include "win/UniqueHandle.h"

// What the pipe holds before a writer has to wait for the reader, who may pause between
// reads: enough for what a fast command writes in a pause (with 64 KiB, a command writing a
// few KB every few milliseconds filled the pipe and waited; docs/benchmarks.md).
inline constexpr DWORD kOutputPipeBytes = 1024 * 1024;

// A pipe for a child's output whose read end can be waited on: the read end, opened for
// overlapped reads, stays in this process; the write end is synchronous and inheritable,
// for the child's standard output and standard error. An anonymous pipe will not do: its
// ends cannot be opened for overlapped reads, and a read that cannot be waited on has to
// be polled for.
struct OutputPipe {
    UniqueFileHandle readEnd;
    UniqueFileHandle writeEnd;
};

// Both ends, or none when the system refused one of them.
OutputPipe CreateOutputPipe();
