#include "support/Unrar.h"

#include "support/Gbk.h"
#include "unixrun/RunUnixProgram.h"
#include "unixrun/Utf8.h"
#include "unixrun/WinePath.h"

namespace {
std::string UnixArgument(const std::wstring& units);

UnrarResult RunLinuxProgram(const char* program, const std::vector<Text>& arguments, unsigned timeoutMs) {
    UnixProgramRun run;
    run.command.push_back(program);
    for (const Text& argument : arguments) run.command.push_back(UnixArgument(WideOfGbk(argument)));
    run.timeoutMs = timeoutMs;
    UnixProgramResult ran = RunUnixProgram(run);
    return UnrarResult{std::move(ran.error), ran.exitCode, std::move(ran.output)};
}

std::string UnixArgument(const std::wstring& units) {
    if (IsWindowsAbsolutePath(units)) {
        if (std::optional<std::string> unixPath = UnixPathOf(units)) {
            const bool folderMeant = units.back() == L'\\' || units.back() == L'/';
            if (folderMeant && unixPath->back() != '/') *unixPath += '/';
            return std::move(*unixPath);
        }
    }
    return Utf8FromWide(units);
}
}  // namespace

UnrarResult RunUnrar(const std::vector<Text>& arguments, unsigned timeoutMs) {
    std::vector<std::wstring> wide;
    for (const Text& argument : arguments) wide.push_back(WideOfGbk(argument));
    return RunUnrarWide(wide, timeoutMs);
}

UnrarResult RunRar(const std::vector<Text>& arguments, unsigned timeoutMs) {
    return RunLinuxProgram("/usr/bin/rar", arguments, timeoutMs);
}

UnrarResult RunUnrarWide(const std::vector<std::wstring>& arguments, unsigned timeoutMs) {
    UnixProgramRun run;
    run.command.push_back("/usr/bin/unrar");
    for (const std::wstring& argument : arguments) run.command.push_back(UnixArgument(argument));
    run.timeoutMs = timeoutMs;
    UnixProgramResult ran = RunUnixProgram(run);
    return UnrarResult{std::move(ran.error), ran.exitCode, std::move(ran.output)};
}
