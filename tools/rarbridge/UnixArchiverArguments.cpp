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

// -x<mask> leaves files out; -x@<file> names a list file of them.
bool IsExclusionSwitch(const std::wstring& argument) {
    return argument.size() >= 3 && argument[0] == L'-' && (argument[1] == L'x' || argument[1] == L'X') &&
           argument[2] != L'@';
}

// The Windows archiver reads "\" in a mask as the separator it is there; the Linux one
// reads it as a plain character, so "*\Thumbs.db" would match nothing. A mask that is a
// whole Windows path becomes its Unix path.
std::string UnixMask(const std::wstring& mask) {
    if (IsWindowsAbsolutePath(mask)) return UnixFormOf(mask);
    std::wstring slashed = mask;
    for (wchar_t& c : slashed)
        if (c == L'\\') c = L'/';
    return Utf8FromWide(slashed);
}
bool IsExclusionListSwitch(const std::wstring& argument) {
    return argument.size() >= 4 && argument[0] == L'-' && (argument[1] == L'x' || argument[1] == L'X') &&
           argument[2] == L'@';
}
}  // namespace

std::size_t ListFileAt(const std::wstring& argument) {
    if (argument.size() >= 2 && argument[0] == L'@') return 1;
    if (IsExclusionListSwitch(argument)) return 3;
    return 0;
}

std::vector<std::string> UnixArchiverArguments(const std::vector<std::wstring>& arguments) {
    std::vector<std::string> unixArguments;
    unixArguments.reserve(arguments.size());
    bool switchesEnded = false;
    for (const std::wstring& argument : arguments) {
        const bool isSwitch = !switchesEnded && !argument.empty() && argument[0] == L'-';
        if (isSwitch && argument == L"--") switchesEnded = true;
        if (isSwitch && IsCommentSwitch(argument))
            unixArguments.push_back(Utf8FromWide(argument.substr(0, 2)) + UnixFormOf(argument.substr(2)));
        else if (isSwitch && IsExclusionListSwitch(argument))
            unixArguments.push_back(Utf8FromWide(argument.substr(0, 3)) + UnixFormOf(argument.substr(3)));
        else if (isSwitch && IsExclusionSwitch(argument))
            unixArguments.push_back(Utf8FromWide(argument.substr(0, 2)) + UnixMask(argument.substr(2)));
        else if (isSwitch)
            unixArguments.push_back(Utf8FromWide(argument));
        else if (!argument.empty() && argument[0] == L'@')  // a list file: its own path maps too
            unixArguments.push_back(std::string(1, '@').append(UnixFormOf(argument.substr(1))));
        else
            unixArguments.push_back(UnixFormOf(argument));
    }
    return unixArguments;
}
