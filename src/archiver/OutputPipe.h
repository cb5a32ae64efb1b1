#pragma once
#include "win/UniqueHandle.h"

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
