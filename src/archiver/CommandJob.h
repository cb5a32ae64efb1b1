#pragma once
#include <windows.h>

#include "win/UniqueHandle.h"

// A job object holding a started command: the interpreter, and every program it starts,
// which joins its job by inheritance. Only a stopped run needs one, to end them all.
class CommandJob {
public:
    CommandJob() = default;
    // Puts `suspendedProcess` into a new job; Held() says whether that worked.
    explicit CommandJob(HANDLE suspendedProcess);

    bool Held() const { return static_cast<bool>(job_); }
    // Ends every process of the job (or `interpreter` alone when no job holds them) and
    // waits a bounded time until none is left, so that the files they wrote are closed.
    void End(HANDLE interpreter) const;

private:
    UniqueHandle job_;
};
