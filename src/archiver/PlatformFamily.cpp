#include "archiver/PlatformFamily.h"

#include <windows.h>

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
