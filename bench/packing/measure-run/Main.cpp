// Starts one command line and measures its wall time from inside Wine: from just before
// CreateProcessW until the process has ended, without the start of this helper itself.
//   measure-run.exe plain|piped <command-line file>
// The file holds the whole command line as UTF-8, so it reaches the process exactly as
// written (a command line handed over from Linux is re-quoted by Wine). "plain" starts it as
// Explorer starts a program an item was dropped on: no standard handles, nothing
// inherited. "piped" starts it hidden with standard output and error on one inheritable
// pipe that is drained until every holder of its write end has ended, as packer.exe starts
// the command interpreter.
// Prints one line: wall_s=... exit_code=...
//
// The processor time and peak memory of the started process are not read here: for another
// process, Wine 8 answers GetProcessTimes with the caller's own times and
// GetProcessMemoryInfo with zeros once it has ended. The benchmark reads them from Linux.
#include <windows.h>

#include <cstdio>
#include <string>

#include "win/UniqueHandle.h"

namespace {

double WallSeconds() {
    LARGE_INTEGER now, frequency;
    QueryPerformanceCounter(&now);
    QueryPerformanceFrequency(&frequency);
    return static_cast<double>(now.QuadPart) / static_cast<double>(frequency.QuadPart);
}

std::wstring ReadCommandLine(const wchar_t* path) {
    const UniqueFileHandle file(CreateFileW(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr));
    if (!file) return {};
    std::string bytes(64 * 1024, '\0');
    DWORD got = 0;
    if (!ReadFile(file.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &got, nullptr)) return {};
    bytes.resize(got);
    while (!bytes.empty() && (bytes.back() == '\n' || bytes.back() == '\r')) bytes.pop_back();
    std::wstring wide(bytes.size(), L'\0');
    const int units = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, bytes.data(), static_cast<int>(bytes.size()),
                                          wide.data(), static_cast<int>(wide.size()));
    wide.resize(units > 0 ? static_cast<std::size_t>(units) : 0);
    return wide;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    const std::wstring mode = argc == 3 ? argv[1] : L"";
    if (mode != L"plain" && mode != L"piped") {
        std::fprintf(stderr, "usage: measure-run plain|piped <command-line file>\n");
        return 2;
    }
    std::wstring commandLine = ReadCommandLine(argv[2]);
    if (commandLine.empty()) {
        std::fprintf(stderr, "measure-run: no UTF-8 command line in the file\n");
        return 2;
    }

    const bool piped = mode == L"piped";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    UniqueHandle readEnd;
    UniqueHandle writeEnd;
    if (piped) {
        SECURITY_ATTRIBUTES inheritable{};
        inheritable.nLength = sizeof inheritable;
        inheritable.bInheritHandle = TRUE;
        if (!CreatePipe(readEnd.put(), writeEnd.put(), &inheritable, 0)) return 2;
        SetHandleInformation(readEnd.get(), HANDLE_FLAG_INHERIT, 0);
        startup.dwFlags = STARTF_USESHOWWINDOW | STARTF_USESTDHANDLES;
        startup.wShowWindow = SW_HIDE;
        startup.hStdOutput = writeEnd.get();
        startup.hStdError = writeEnd.get();
    }

    const double start = WallSeconds();
    PROCESS_INFORMATION started{};
    if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, piped ? TRUE : FALSE, 0, nullptr, nullptr,
                        &startup, &started)) {
        std::fprintf(stderr, "measure-run: cannot start the command (error %lu)\n", GetLastError());
        return 2;
    }
    UniqueProcessInformation process;
    process.Adopt(started);
    // From here on only the children hold the write end, so the pipe breaks when they end.
    writeEnd.reset();
    if (piped) {
        char block[4096];
        DWORD got = 0;
        while (ReadFile(readEnd.get(), block, sizeof block, &got, nullptr) && got > 0) {
        }
    }
    WaitForSingleObject(process.process.get(), INFINITE);
    const double wall = WallSeconds() - start;

    DWORD exitCode = 0;
    GetExitCodeProcess(process.process.get(), &exitCode);
    std::printf("wall_s=%.6f exit_code=%lu\n", wall, exitCode);
    return 0;
}
