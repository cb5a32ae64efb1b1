#include "support/PackerRuns.h"

#include <windows.h>

#include "support/Process.h"
#include "win/UniqueHandle.h"

Text CopyPackerInto(const Text& folder) {
    const Text copy = folder + Text("\\packer.exe");
    return CopyFileA(BuildPath("packer.exe").CStr(), copy.CStr(), FALSE) ? copy : Text();
}

std::vector<long> RunTogether(const Text& commandLine, const Text& currentDir, unsigned count, unsigned timeoutMs) {
    std::vector<UniqueProcessInformation> processes(count);
    std::vector<bool> started(count, false);
    for (unsigned i = 0; i < count; ++i) {
        STARTUPINFOA startup{};
        startup.cb = sizeof startup;
        PROCESS_INFORMATION info{};
        std::string line = commandLine.Bytes();
        started[i] = CreateProcessA(nullptr, line.data(), nullptr, nullptr, FALSE, CREATE_SUSPENDED, nullptr,
                                    currentDir.Empty() ? nullptr : currentDir.CStr(), &startup, &info) != 0;
        if (started[i]) processes[i].Adopt(info);
    }
    for (unsigned i = 0; i < count; ++i)
        if (started[i]) ResumeThread(processes[i].thread.get());

    std::vector<long> codes(count, -1);
    for (unsigned i = 0; i < count; ++i) {
        if (!started[i]) continue;
        if (WaitForSingleObject(processes[i].process.get(), timeoutMs) != WAIT_OBJECT_0) {
            TerminateProcess(processes[i].process.get(), 1);
            continue;
        }
        DWORD code = 0;
        if (GetExitCodeProcess(processes[i].process.get(), &code)) codes[i] = static_cast<long>(code);
    }
    return codes;
}
