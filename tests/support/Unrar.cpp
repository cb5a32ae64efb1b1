#include "support/Unrar.h"

#include "support/Gbk.h"
#include "unixrun/RunUnixProgram.h"
#include "unixrun/Utf8.h"
#include "unixrun/WinePath.h"

namespace {
std::string UnixArgument(const Text& argument) {
    const std::wstring units = WideOfGbk(argument);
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
    UnixProgramRun run;
    run.command.push_back("/usr/bin/unrar");
    for (const Text& argument : arguments) run.command.push_back(UnixArgument(argument));
    run.timeoutMs = timeoutMs;
    UnixProgramResult ran = RunUnixProgram(run);
    return UnrarResult{std::move(ran.error), ran.exitCode, std::move(ran.output)};
}
