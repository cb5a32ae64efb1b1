#include "job/files/RunIdentity.h"

#include <windows.h>

#include "win/UniqueHandle.h"

namespace {

std::wstring MachineName() {
    wchar_t name[MAX_COMPUTERNAME_LENGTH + 1] = {};
    DWORD size = MAX_COMPUTERNAME_LENGTH + 1;
    return GetComputerNameW(name, &size) ? std::wstring(name, size) : std::wstring();
}

std::uint32_t SessionOf(DWORD process) {
    DWORD session = 0;
    return ProcessIdToSessionId(process, &session) ? session : 0;
}

std::uint64_t Ticks(const FILETIME& time) {
    return (std::uint64_t{time.dwHighDateTime} << 32) | time.dwLowDateTime;
}

// The creation time of the process; 0 when it cannot be read.
std::uint64_t StartOf(HANDLE process) {
    FILETIME created{}, exited{}, kernel{}, user{};
    return GetProcessTimes(process, &created, &exited, &kernel, &user) ? Ticks(created) : 0;
}

}  // namespace

RunIdentity ThisRun() {
    const DWORD process = GetCurrentProcessId();
    return {MachineName(), SessionOf(process), process, StartOf(GetCurrentProcess())};
}

bool RunEnded(const RunIdentity& run) {
    const RunIdentity self = ThisRun();
    // A machine without a name, or a start that could not be read, proves nothing.
    if (self.machine.empty() || run.machine != self.machine || run.session != self.session || run.started == 0)
        return false;
    if (run.process == self.process) return run.started != self.started;
    const UniqueHandle process(OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION | SYNCHRONIZE, FALSE, run.process));
    // No process has that id now; any other refusal leaves the question open.
    if (!process) return GetLastError() == ERROR_INVALID_PARAMETER;
    const std::uint64_t started = StartOf(process.get());
    if (started == 0) return false;
    // The id was given out again to a later process, or the process has ended and only a
    // handle someone holds keeps it.
    return started != run.started || WaitForSingleObject(process.get(), 0) == WAIT_OBJECT_0;
}
