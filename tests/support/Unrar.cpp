#include "support/Unrar.h"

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

UnrarResult RunLinuxProgram(const char* program, const std::vector<WideText>& arguments, unsigned timeoutMs) {
    UnixProgramRun run;
    run.command.push_back(program);
    for (const WideText& argument : arguments) run.command.push_back(UnixArgument(argument.units));
    run.timeoutMs = timeoutMs;
    UnixProgramResult ran = RunUnixProgram(run);
    return UnrarResult{std::move(ran.error), ran.exitCode, WideFromUtf8(ran.output)};
}

}  // namespace

UnrarResult RunUnrar(const std::vector<WideText>& arguments, unsigned timeoutMs) {
    return RunLinuxProgram("/usr/bin/unrar", arguments, timeoutMs);
}

UnrarResult RunRar(const std::vector<WideText>& arguments, unsigned timeoutMs) {
    return RunLinuxProgram("/usr/bin/rar", arguments, timeoutMs);
}
