// Rar.exe for Wine: a Windows console program that stands in for the Windows build of the
// RAR archiver, whose licence keeps it out of this project. It splits its command line as
// Rar.exe does, turns Windows paths into Unix paths, runs the Linux build of the same
// archiver, passes its output on and ends with its exit code. Outside Wine it cannot work
// and says so.
#include <windows.h>

#include <optional>
#include <string>
#include <vector>

#include "rarargs/SplitRarCommandLine.h"
#include "rarbridge/UnixArchiverArguments.h"
#include "rarbridge/UnixListFile.h"
#include "unixrun/RunUnixProgram.h"
#include "unixrun/WinePath.h"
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
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i].size() < 2 || items[i][0] != L'@') continue;
        if (const std::optional<std::wstring> copy = UnixListFileOf(items[i].substr(1))) {
            items[i] = L"@" + *copy;
            unixLists.emplace_back(*copy);
        }
    }

    UnixProgramRun run;
    run.command.push_back(kArchiver);
    for (std::string& argument : UnixArchiverArguments(items)) run.command.push_back(std::move(argument));
    const HANDLE output = GetStdHandle(STD_OUTPUT_HANDLE);
    // Without a standard output the archiver's text has nowhere to go; the real Rar.exe
    // would lose it too.
    run.outputTo = (output && output != INVALID_HANDLE_VALUE) ? output : nullptr;

    const UnixProgramResult result = RunUnixProgram(run);
    if (!result.error.empty()) ReportError(result.error);
    return result.exitCode >= 0 ? result.exitCode : kFatalError;
}
