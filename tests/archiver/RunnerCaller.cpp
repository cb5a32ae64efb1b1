// A caller of the console command runner that a test can end from outside, as a user ends
// packer.exe while it packs:
//   runnercaller.exe ends|stays <command>...
// runs the rest of its command line (ASCII) as one command, with endWithCaller for "ends", passes
// the command's output on to its standard output as it comes and ends with the command's
// exit code (2 when there is none).
#include <windows.h>

#include <cstring>
#include <string>

#include "archiver/Interpreter.h"
#include "archiver/RunConsoleCommand.h"

int main(int argc, char** argv) {
    if (argc < 3) return 2;
    ConsoleRunnerSettings settings{.platformFamily = GetPlatformFamily(), .gather = false};
    settings.endWithCaller = std::strcmp(argv[1], "ends") == 0;
    std::string command = argv[2];
    for (int i = 3; i < argc; ++i) command += std::string(" ") + argv[i];
    const HANDLE output = GetStdHandle(STD_OUTPUT_HANDLE);
    const ConsoleRun run = RunConsoleCommandWith(settings, WideText{std::wstring(command.begin(), command.end())}, [&](const Bytes& chunk) {
        DWORD written = 0;
        WriteFile(output, chunk.data.data(), static_cast<DWORD>(chunk.Size()), &written, nullptr);
        return 0;
    }, 1);
    return run.exitCode ? static_cast<int>(*run.exitCode) : 2;
}
