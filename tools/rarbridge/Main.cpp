// Rar.exe for Wine: a Windows console program that stands in for the Windows build of the
// RAR archiver, whose licence keeps it out of this project. It splits its command line as
// Rar.exe does, turns Windows paths into Unix paths, runs the Linux build of the same
// archiver, passes its output on as it comes (the percentages the program shows) and ends
// with its exit code. Ended from outside, as the program ends the archiver's process tree
// when the user cancels, it takes the Linux archiver with it. Outside Wine it cannot work
// and says so. With RARBRIDGE_PLAN set it only writes down what it would run (BridgePlan.h).
#include <windows.h>
#include <winternl.h>

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "rarargs/SplitRarCommandLine.h"
#include "rarbridge/BridgePlan.h"
#include "rarbridge/UnixArchiverArguments.h"
#include "rarbridge/UnixListFile.h"
#include "unixrun/RunUnixProgram.h"
#include "unixrun/Utf8.h"
#include "unixrun/WinePath.h"
#include "win/UniqueHandle.h"
#include "win/UniqueTemporaryFile.h"

namespace {
// The Linux archiver, as installed by tools/setup.sh.
constexpr const char* kArchiver = "/usr/bin/rar";
// What the archiver itself answers for a fatal error; the bridge answers it when the
// archiver could not be run at all.
constexpr int kFatalError = 2;

void ReportError(const std::string& message) {
    const std::string line = "rarbridge: " + message + "\r\n";
    DWORD written = 0;
    WriteFile(GetStdHandle(STD_ERROR_HANDLE), line.data(), static_cast<DWORD>(line.size()), &written, nullptr);
}

std::optional<std::wstring> EnvironmentVariable(const wchar_t* name) {
    const DWORD size = GetEnvironmentVariableW(name, nullptr, 0);
    if (size == 0) return std::nullopt;
    std::wstring value(size, L'\0');
    const DWORD length = GetEnvironmentVariableW(name, value.data(), size);
    if (length == 0 || length >= size) return std::nullopt;
    value.resize(length);
    return value;
}

template <typename T>
bool ReadFrom(HANDLE process, const void* address, T* into, std::size_t bytes = sizeof(T)) {
    SIZE_T got = 0;
    return ReadProcessMemory(process, address, into, bytes, &got) && got == bytes;
}

// Another process's command line lives in its PEB's process parameters, under Wine as on
// Windows, and is read from there. The parent is still there to be read: it waits for the
// bridge.
std::optional<std::string> ParentCommandLine() {
    using QueryInformationProcess = NTSTATUS(NTAPI*)(HANDLE, PROCESSINFOCLASS, PVOID, ULONG, PULONG);
    const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    const auto query = ntdll ? reinterpret_cast<QueryInformationProcess>(reinterpret_cast<void*>(
                                   GetProcAddress(ntdll, "NtQueryInformationProcess")))
                             : nullptr;
    if (!query) return std::nullopt;
    PROCESS_BASIC_INFORMATION own{};
    if (query(GetCurrentProcess(), ProcessBasicInformation, &own, sizeof own, nullptr) != 0) return std::nullopt;
    const UniqueHandle parent(OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE,
                                          static_cast<DWORD>(own.InheritedFromUniqueProcessId)));
    if (!parent) return std::nullopt;
    PROCESS_BASIC_INFORMATION info{};
    if (query(parent.get(), ProcessBasicInformation, &info, sizeof info, nullptr) != 0) return std::nullopt;
    // Only the PEB's head up to the parameters' address: the rest may differ between versions.
    PEB peb{};
    RTL_USER_PROCESS_PARAMETERS parameters{};
    const std::size_t pebHead = offsetof(PEB, ProcessParameters) + sizeof peb.ProcessParameters;
    if (!ReadFrom(parent.get(), info.PebBaseAddress, &peb, pebHead) ||
        !ReadFrom(parent.get(), peb.ProcessParameters, &parameters))
        return std::nullopt;
    std::wstring line(parameters.CommandLine.Length / sizeof(wchar_t), L'\0');
    if (!line.empty() && !ReadFrom(parent.get(), parameters.CommandLine.Buffer, line.data(),
                                   line.size() * sizeof(wchar_t)))
        return std::nullopt;
    return Utf8FromWide(line);
}

std::optional<std::string> UnixCurrentFolder() {
    const DWORD size = GetCurrentDirectoryW(0, nullptr);
    std::wstring folder(size, L'\0');
    const DWORD length = GetCurrentDirectoryW(size, folder.data());
    if (length == 0 || length >= size) return std::nullopt;
    folder.resize(length);
    return UnixPathOf(folder);
}

bool WritePlan(const std::wstring& path, const std::vector<std::string>& command) {
    const std::string plan =
        BridgePlanJson(ParentCommandLine(), Utf8FromWide(GetCommandLineW()), UnixCurrentFolder(), command);
    const UniqueFileHandle file(CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr));
    DWORD written = 0;
    return file && WriteFile(file.get(), plan.data(), static_cast<DWORD>(plan.size()), &written, nullptr) &&
           written == plan.size();
}
}  // namespace

int main() {
    if (!RunningUnderWine()) {
        ReportError("this stand-in for Rar.exe runs the Linux archiver and works only under Wine");
        return kFatalError;
    }
    std::vector<std::wstring> items = SplitRarCommandLine(GetCommandLineW());
    if (!items.empty()) items.erase(items.begin());  // the program's own path

    // List files hold Windows paths: the Linux archiver gets a copy in Unix paths, removed
    // when it is done.
    std::vector<UniqueTemporaryFile> unixLists;
    // Also the list of what to leave out, -x@<list>.
    for (std::size_t i = 0; i < items.size(); ++i) {
        const std::size_t at = ListFileAt(items[i]);
        if (at == 0) continue;
        if (const std::optional<std::wstring> copy = UnixListFileOf(items[i].substr(at))) {
            items[i] = items[i].substr(0, at) + *copy;
            unixLists.emplace_back(*copy);
        }
    }

    UnixProgramRun run;
    run.command.push_back(kArchiver);
    for (std::string& argument : UnixArchiverArguments(items)) run.command.push_back(std::move(argument));
    if (const std::optional<std::wstring> planFile = EnvironmentVariable(kPlanVariable)) {
        if (WritePlan(*planFile, run.command)) return 0;
        ReportError("cannot write the plan file " + Utf8FromWide(*planFile));
        return kFatalError;
    }
    const HANDLE output = GetStdHandle(STD_OUTPUT_HANDLE);
    // Without a standard output the archiver's text has nowhere to go; the real Rar.exe
    // would lose it too.
    run.outputTo = (output && output != INVALID_HANDLE_VALUE) ? output : nullptr;

    const UnixProgramResult result = RunUnixProgram(run);
    if (!result.error.empty()) ReportError(result.error);
    return result.exitCode >= 0 ? result.exitCode : kFatalError;
}
