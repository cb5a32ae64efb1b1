#include "rarbridge/UnixArchiverArguments.h"

#include <optional>

#include "unixrun/Utf8.h"
#include "unixrun/WinePath.h"

namespace {
std::string UnixFormOf(const std::wstring& path) {
    if (IsWindowsAbsolutePath(path)) {
        if (std::optional<std::string> unixPath = UnixPathOf(path)) return std::move(*unixPath);
    }
    return Utf8FromWide(path);
}

// The archiver's switches are case-insensitive: -z and -Z both name the comment file.
bool IsCommentSwitch(const std::wstring& argument) {
    return argument.size() >= 2 && argument[0] == L'-' && (argument[1] == L'z' || argument[1] == L'Z');
}
}  // namespace

std::vector<std::string> UnixArchiverArguments(const std::vector<std::wstring>& arguments) {
    std::vector<std::string> unixArguments;
    unixArguments.reserve(arguments.size());
    bool switchesEnded = false;
    for (const std::wstring& argument : arguments) {
        const bool isSwitch = !switchesEnded && !argument.empty() && argument[0] == L'-';
        if (isSwitch && argument == L"--") switchesEnded = true;
        if (isSwitch && IsCommentSwitch(argument))
            unixArguments.push_back(Utf8FromWide(argument.substr(0, 2)) + UnixFormOf(argument.substr(2)));
        else if (isSwitch)
            unixArguments.push_back(Utf8FromWide(argument));
        else if (!argument.empty() && argument[0] == L'@')  // a list file: its own path maps too
            unixArguments.push_back(std::string(1, '@').append(UnixFormOf(argument.substr(1))));
        else
            unixArguments.push_back(UnixFormOf(argument));
    }
    return unixArguments;
}
