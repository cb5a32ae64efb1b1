#include "archiver/CommandJob.h"

namespace {

// The exit code the ended processes report; the archiver's own for "stopped by the user".
constexpr UINT kEndedExitCode = 255;
// Ending is asynchronous: the processes are looked at this often, for at most this long.
constexpr DWORD kEndPollMs = 10;
constexpr ULONGLONG kEndWaitMs = 10000;

bool ProcessesLeft(HANDLE job) {
    JOBOBJECT_BASIC_ACCOUNTING_INFORMATION accounting{};
    if (!QueryInformationJobObject(job, JobObjectBasicAccountingInformation, &accounting, sizeof accounting, nullptr))
        return false;
    return accounting.ActiveProcesses != 0;
}

}  // namespace

CommandJob::CommandJob(HANDLE suspendedProcess) : job_(CreateJobObjectW(nullptr, nullptr)) {
    if (job_ && !AssignProcessToJobObject(job_.get(), suspendedProcess)) job_.reset();
}

void CommandJob::End(HANDLE interpreter) const {
    if (!job_) {
        TerminateProcess(interpreter, kEndedExitCode);
        WaitForSingleObject(interpreter, static_cast<DWORD>(kEndWaitMs));
        return;
    }
    TerminateJobObject(job_.get(), kEndedExitCode);
    const ULONGLONG deadline = GetTickCount64() + kEndWaitMs;
    while (ProcessesLeft(job_.get()) && GetTickCount64() < deadline) Sleep(kEndPollMs);
}
