// A caller of the console command runner that a test can end from outside, as a user ends
// packer.exe while it packs:
//   runnercaller.exe ends|stays <command>...
// runs the rest of its arguments as one command, with endWithCaller for "ends", passes the
// command's output on to its standard output as it comes and ends with the command's exit
// code (2 when there is none). Its arguments are read in UTF-16, as the program reads its own.
#include <windows.h>

#include <vector>

#include "archiver/Interpreter.h"
#include "archiver/RunConsoleCommand.h"
#include "text/Arguments.h"

int main() {
    std::vector<WideText> arguments;
    if (GetArguments(arguments) < 2) return 2;
    ConsoleRunnerSettings settings{.platformFamily = GetPlatformFamily(), .gather = false};
    settings.endWithCaller = arguments[0].units == L"ends";
    WideText command = arguments[1];
    for (std::size_t i = 2; i < arguments.size(); ++i) command += WideText{L" "} + arguments[i];
    const HANDLE output = GetStdHandle(STD_OUTPUT_HANDLE);
    const ConsoleRun run = RunConsoleCommandWith(settings, command, [&](const Bytes& chunk) {
        DWORD written = 0;
        WriteFile(output, chunk.data.data(), static_cast<DWORD>(chunk.Size()), &written, nullptr);
        return 0;
    }, 1);
    return run.exitCode ? static_cast<int>(*run.exitCode) : 2;
}
