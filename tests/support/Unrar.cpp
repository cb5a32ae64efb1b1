#include "support/Unrar.h"

#include "support/Gbk.h"
#include "unixrun/RunUnixProgram.h"
#include "unixrun/Utf8.h"
#include "unixrun/WinePath.h"

namespace {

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

UnrarResult RunLinuxProgram(const char* program, const std::vector<std::wstring>& arguments, unsigned timeoutMs) {
    UnixProgramRun run;
    run.command.push_back(program);
    for (const std::wstring& argument : arguments) run.command.push_back(UnixArgument(argument));
    run.timeoutMs = timeoutMs;
    UnixProgramResult ran = RunUnixProgram(run);
    return UnrarResult{std::move(ran.error), ran.exitCode, std::move(ran.output)};
}

std::vector<std::wstring> WideOfEach(const std::vector<Text>& arguments) {
    std::vector<std::wstring> wide;
    for (const Text& argument : arguments) wide.push_back(WideOfGbk(argument));
    return wide;
}

}  // namespace

UnrarResult RunUnrar(const std::vector<Text>& arguments, unsigned timeoutMs) {
    return RunUnrarWide(WideOfEach(arguments), timeoutMs);
}

UnrarResult RunRar(const std::vector<Text>& arguments, unsigned timeoutMs) {
    return RunLinuxProgram("/usr/bin/rar", WideOfEach(arguments), timeoutMs);
}

UnrarResult RunUnrarWide(const std::vector<std::wstring>& arguments, unsigned timeoutMs) {
    return RunLinuxProgram("/usr/bin/unrar", arguments, timeoutMs);
}
