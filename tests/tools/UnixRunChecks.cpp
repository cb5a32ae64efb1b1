#include "UnixRunChecks.h"

#include <cstdio>

#include "win/UniqueFindHandle.h"

std::optional<StartedChild> StartChild(const std::wstring& commandLine, const std::wstring& folder, bool pipeOutput) {
    StartedChild child;
    UniqueHandle writeEnd;
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    if (pipeOutput) {
        SECURITY_ATTRIBUTES inheritable{sizeof inheritable, nullptr, TRUE};
        if (!CreatePipe(child.output.put(), writeEnd.put(), &inheritable, 0)) return std::nullopt;
        // Only the write end goes to the child: an inherited read end would keep the pipe open.
        SetHandleInformation(child.output.get(), HANDLE_FLAG_INHERIT, 0);
        startup.dwFlags = STARTF_USESTDHANDLES;
        startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
        startup.hStdOutput = writeEnd.get();
        startup.hStdError = writeEnd.get();
    }
    std::wstring line = commandLine;
    PROCESS_INFORMATION info{};
    if (!CreateProcessW(nullptr, line.data(), nullptr, nullptr, pipeOutput, 0, nullptr,
                        folder.empty() ? nullptr : folder.c_str(), &startup, &info)) {
        std::fprintf(stderr, "CreateProcessW failed with error %lu: %ls\n", GetLastError(), commandLine.c_str());
        return std::nullopt;
    }
    child.process.Adopt(info);
    return child;
}

std::wstring RunFolderLeftBy(DWORD windowsPid) {
    wchar_t temp[MAX_PATH + 1];
    const DWORD length = GetTempPathW(MAX_PATH + 1, temp);
    const std::wstring pattern =
        std::wstring(temp, length) + L"unixrun-" + std::to_wstring(windowsPid) + L"-*";
    WIN32_FIND_DATAW found;
    const UniqueFindHandle search(FindFirstFileW(pattern.c_str(), &found));
    return search ? std::wstring(found.cFileName) : std::wstring();
}
