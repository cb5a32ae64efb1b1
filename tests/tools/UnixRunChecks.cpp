#include "UnixRunChecks.h"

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
                        folder.empty() ? nullptr : folder.c_str(), &startup, &info))
        return std::nullopt;
    child.process.Adopt(info);
    return child;
}

bool WaitUntil(const std::function<bool()>& condition, unsigned limitMs) {
    const ULONGLONG startedAt = GetTickCount64();
    while (!condition()) {
        if (GetTickCount64() - startedAt >= limitMs) return false;
        Sleep(20);
    }
    return true;
}

std::optional<std::string> ReadProcessFile(unsigned long pid, const wchar_t* name) {
    const std::wstring path = L"Z:\\proc\\" + std::to_wstring(pid) + L"\\" + name;
    const UniqueFileHandle file(CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                            OPEN_EXISTING, 0, nullptr));
    if (!file) return std::nullopt;
    // The files of /proc tell a size of 0: they are read to their end instead.
    std::string bytes;
    char block[4096];
    DWORD got = 0;
    while (ReadFile(file.get(), block, sizeof block, &got, nullptr) && got > 0) bytes.append(block, got);
    return bytes;
}

bool UnixProcessEnded(unsigned long pid) {
    const std::optional<std::string> stat = ReadProcessFile(pid, L"stat");
    if (!stat) return true;
    // The state follows the command name in parentheses, which may hold any byte.
    const std::size_t nameEnd = stat->rfind(") ");
    return nameEnd != std::string::npos && nameEnd + 2 < stat->size() && (*stat)[nameEnd + 2] == 'Z';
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
