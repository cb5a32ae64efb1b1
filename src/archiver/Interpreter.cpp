#include "archiver/Interpreter.h"

#include <windows.h>

#include <string>

std::int32_t GetPlatformFamily() {
    OSVERSIONINFOA version{};
    version.dwOSVersionInfoSize = sizeof version;  // 148 bytes, the same on every target
    if (!GetVersionExA(&version)) return 0;
    switch (version.dwPlatformId) {
    case VER_PLATFORM_WIN32s: return 1;
    case VER_PLATFORM_WIN32_WINDOWS: return 2;
    case VER_PLATFORM_WIN32_NT: return 3;
    default: return 0;
    }
}

Text InterpreterPrefix(std::int32_t platformFamily) {
    return Text(platformFamily > 2 ? "cmd.exe /d /e:on /v:off /c " : "command.com /c ");
}

Text ProtectForInterpreter(const Text& command) {
    std::string line;
    line.reserve(command.Size() + 2);
    // "%" (0x25) is never the trail byte of a GBK character, so a byte scan is exact.
    for (char c : command.Bytes()) {
        if (c == '%')
            line += "%%cd:~,%";
        else
            line += c;
    }
    if (!line.empty() && line.front() == '"') line = "\"" + line + "\"";
    return Text(std::move(line));
}
