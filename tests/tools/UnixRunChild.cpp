// A Windows caller of RunUnixProgram that a test can end from outside, as the program ends
// the archiver's bridge: runs its arguments (ASCII) as a Unix command in its current folder,
// passes the command's output on to its standard output and ends with its exit code.
#include <windows.h>

#include <string>

#include "unixrun/RunUnixProgram.h"

int main(int argc, char** argv) {
    UnixProgramRun run;
    for (int i = 1; i < argc; ++i) run.command.emplace_back(argv[i]);
    const HANDLE output = GetStdHandle(STD_OUTPUT_HANDLE);
    run.outputTo = (output && output != INVALID_HANDLE_VALUE) ? output : nullptr;
    const UnixProgramResult result = RunUnixProgram(run);
    if (!result.error.empty()) {
        const std::string line = "unixrunchild: " + result.error + "\r\n";
        DWORD written = 0;
        WriteFile(GetStdHandle(STD_ERROR_HANDLE), line.data(), static_cast<DWORD>(line.size()), &written, nullptr);
    }
    return result.exitCode >= 0 ? result.exitCode : 2;
}
