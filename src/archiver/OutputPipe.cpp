#include "archiver/OutputPipe.h"

#include <windows.h>

#include <atomic>
#include <string>

namespace {

// A process id is handed out again once its process has ended, but a pipe lives on while
// any handle to it does: a program the interpreter left running keeps its write end, and
// so the name of a process that ended long ago. The counter and the moment tell attempts
// apart; should a name still be taken, the next attempt takes another.
constexpr unsigned kNameAttempts = 16;

std::wstring NextPipeName() {
    static std::atomic<unsigned long> counter{0};
    LARGE_INTEGER moment{};
    QueryPerformanceCounter(&moment);
    return L"\\\\.\\pipe\\packer-" + std::to_wstring(GetCurrentProcessId()) + L"-" +
           std::to_wstring(counter.fetch_add(1)) + L"-" + std::to_wstring(moment.QuadPart);
}

}  // namespace

OutputPipe CreateOutputPipe() {
    // One instance, which the write end takes at once, so no other process can connect.
    // Should another program hold the name already, FILE_FLAG_FIRST_PIPE_INSTANCE makes the
    // creation fail rather than join its pipe.
    OutputPipe pipe;
    std::wstring name;
    for (unsigned attempt = 0; attempt < kNameAttempts && !pipe.readEnd; ++attempt) {
        name = NextPipeName();
        pipe.readEnd.reset(CreateNamedPipeW(
            name.c_str(), PIPE_ACCESS_INBOUND | FILE_FLAG_OVERLAPPED | FILE_FLAG_FIRST_PIPE_INSTANCE,
            PIPE_TYPE_BYTE | PIPE_READMODE_BYTE | PIPE_WAIT | PIPE_REJECT_REMOTE_CLIENTS, 1, 0,
            kOutputPipeBytes, 0, nullptr));
        const DWORD error = pipe.readEnd ? ERROR_SUCCESS : GetLastError();
        if (!pipe.readEnd && error != ERROR_ACCESS_DENIED && error != ERROR_PIPE_BUSY) break;
    }
    if (!pipe.readEnd) return {};
    // Inheritable, so the interpreter gets it and hands it on to the programs it starts,
    // whose output then reaches the same pipe. Not overlapped: a child writes to it as to
    // any console output. FILE_READ_ATTRIBUTES as the write end of CreatePipe has it, for
    // programs that ask what kind of handle their output is.
    SECURITY_ATTRIBUTES inheritable{};
    inheritable.nLength = sizeof inheritable;
    inheritable.bInheritHandle = TRUE;
    pipe.writeEnd.reset(CreateFileW(name.c_str(), GENERIC_WRITE | FILE_READ_ATTRIBUTES, 0, &inheritable,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!pipe.writeEnd) return {};
    return pipe;
}
