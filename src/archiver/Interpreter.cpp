#include "archiver/Interpreter.h"

#include <windows.h>

#include <string>

std::int32_t GetPlatformFamily() {
    OSVERSIONINFOW version{};
    version.dwOSVersionInfoSize = sizeof version;  // 276 bytes, the same on every target
    if (!GetVersionExW(&version)) return 0;
    switch (version.dwPlatformId) {
    case VER_PLATFORM_WIN32s: return 1;
    case VER_PLATFORM_WIN32_WINDOWS: return 2;
    case VER_PLATFORM_WIN32_NT: return 3;
    default: return 0;
    }
}

bool InterpreterRunsWhole(const WideText& command) {
    return InterpreterPrefix(kPlatformNt).units.size() + command.units.size() <= kLongestInterpreterLine;
}

WideText InterpreterPrefix(std::int32_t platformFamily) {
    return WideText{platformFamily > 2 ? L"cmd.exe /d /e:on /v:off /c " : L"command.com /c "};
}

WideText ProtectForInterpreter(const WideText& command) {
    std::wstring line;
    line.reserve(command.units.size() + 2);
    for (wchar_t c : command.units) {
        if (c == L'%')
            line += L"%%cd:~,%";
        else
            line += c;
    }
    if (!line.empty() && line.front() == L'"') line = L"\"" + line + L"\"";
    return WideText{std::move(line)};
}
