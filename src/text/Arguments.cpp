#include "text/Arguments.h"

#include <windows.h>
#include <shellapi.h>

#include "win/UniqueBlock.h"

int SplitArguments(const wchar_t* commandLine, std::vector<WideText>& list) {
    list.clear();
    // Wine's CommandLineToArgvW reads through a null pointer instead of failing.
    if (!commandLine) return 0;
    int count = 0;
    const UniqueLocal<LPWSTR> items(CommandLineToArgvW(commandLine, &count));
    if (!items.get()) return 0;
    for (int i = 1; i < count; ++i) {
        const wchar_t* item = items.get()[i];
        list.push_back(WideText{std::wstring(item, static_cast<std::size_t>(lstrlenW(item)))});
    }
    return static_cast<int>(list.size());
}

int GetArguments(std::vector<WideText>& list) { return SplitArguments(GetCommandLineW(), list); }
