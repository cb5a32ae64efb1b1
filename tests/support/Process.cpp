#include "support/Process.h"

#include <windows.h>
#include <tlhelp32.h>

#include <cstdio>

#include "win/UniqueHandle.h"

long RunAndWait(const WideText& commandLine, const WideText& currentFolder, unsigned timeoutMs) {
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION info{};
    // A start that fails is told with the system's error, so that it is never read as the
    // program's own exit code; it is not tried again: the test fails.
    std::wstring line = commandLine.units;
    if (!CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr,
                        currentFolder.Data(), &startup, &info)) {
        std::fprintf(stderr, "CreateProcessW failed with error %lu: %ls\n",
                     static_cast<unsigned long>(GetLastError()), commandLine.CStr());
        return -1;
    }
    UniqueProcessInformation process;
    process.Adopt(info);
    if (WaitForSingleObject(process.process.get(), timeoutMs) != WAIT_OBJECT_0) {
        TerminateProcess(process.process.get(), 1);
        return -1;
    }
    DWORD code = 0;
    GetExitCodeProcess(process.process.get(), &code);
    return static_cast<long>(code);
}

WideText BuildPath(std::wstring_view relative) {
    return WideText(std::wstring(L"" PACKER_TEST_BIN_DIR) + L"\\" + std::wstring(relative));
}
WideText SourcePath(std::wstring_view relative) {
    return WideText(std::wstring(L"" PACKER_TEST_SOURCE_DIR) + L"\\" + std::wstring(relative));
}

bool RunsProgram(HANDLE process, const std::wstring& program) {
    wchar_t path[MAX_PATH * 4] = {};
    DWORD size = MAX_PATH * 4;
    if (!QueryFullProcessImageNameW(process, 0, path, &size)) return false;
    const std::wstring image(path, size);
    const std::size_t name = image.find_last_of(L"\\/");
    return lstrcmpiW(image.substr(name == std::wstring::npos ? 0 : name + 1).c_str(), program.c_str()) == 0;
}

bool WaitUntil(const std::function<bool()>& condition, unsigned limitMs) {
    const ULONGLONG startedAt = GetTickCount64();
    while (!condition()) {
        if (GetTickCount64() - startedAt >= limitMs) return false;
        Sleep(20);
    }
    return true;
}

namespace {

ULONGLONG StartedAt(HANDLE process) {
    FILETIME created{}, exited{}, kernel{}, user{};
    if (!GetProcessTimes(process, &created, &exited, &kernel, &user)) return 0;
    return (static_cast<ULONGLONG>(created.dwHighDateTime) << 32) | created.dwLowDateTime;
}

}  // namespace

std::vector<StartedProcess> ProcessesStartedBy(HANDLE root, DWORD rootId) {
    std::vector<PROCESSENTRY32W> entries;
    const UniqueFileHandle snapshot(CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0));
    PROCESSENTRY32W entry{};
    entry.dwSize = sizeof entry;
    for (BOOL more = Process32FirstW(snapshot.get(), &entry); more; more = Process32NextW(snapshot.get(), &entry))
        entries.push_back(entry);

    struct Parent {
        DWORD id;
        ULONGLONG startedAt;
    };
    std::vector<Parent> parents{{rootId, StartedAt(root)}};
    std::vector<StartedProcess> found;
    for (std::size_t next = 0; next < parents.size(); ++next) {
        const Parent parent = parents[next];
        for (const PROCESSENTRY32W& candidate : entries) {
            if (candidate.th32ParentProcessID != parent.id || candidate.th32ProcessID == parent.id) continue;
            UniqueHandle process(OpenProcess(SYNCHRONIZE | PROCESS_TERMINATE | PROCESS_QUERY_LIMITED_INFORMATION,
                                             FALSE, candidate.th32ProcessID));
            if (!process || StartedAt(process.get()) < parent.startedAt) continue;
            parents.push_back({candidate.th32ProcessID, StartedAt(process.get())});
            if (lstrcmpiW(candidate.szExeFile, L"explorer.exe") == 0) continue;
            found.push_back({candidate.szExeFile, std::move(process)});
        }
    }
    return found;
}
