#include "unixrun/WinePath.h"

#include <windows.h>

#include <cwchar>

#include "unixrun/UniqueHeapBlock.h"
#include "win/UniqueFindHandle.h"

namespace {
// The result is allocated on the process heap in the Unix locale's encoding; null on failure.
using WineGetUnixFileName = char*(CDECL*)(const wchar_t*);

WineGetUnixFileName FindWineGetUnixFileName() {
    const HMODULE kernel32 = GetModuleHandleW(L"kernel32.dll");
    if (!kernel32) return nullptr;
    return reinterpret_cast<WineGetUnixFileName>(
        reinterpret_cast<void*>(GetProcAddress(kernel32, "wine_get_unix_file_name")));
}

// The result is allocated on the process heap; null on failure.
using WineGetDosFileName = wchar_t*(CDECL*)(const char*);

WineGetDosFileName FindWineGetDosFileName() {
    const HMODULE kernel32 = GetModuleHandleW(L"kernel32.dll");
    if (!kernel32) return nullptr;
    return reinterpret_cast<WineGetDosFileName>(
        reinterpret_cast<void*>(GetProcAddress(kernel32, "wine_get_dos_file_name")));
}

bool IsDigits(const wchar_t* text) {
    if (!*text) return false;
    for (; *text; ++text)
        if (*text < L'0' || *text > L'9') return false;
    return true;
}

bool IsSlash(wchar_t c) { return c == L'\\' || c == L'/'; }
}  // namespace

bool RunningUnderWine() { return FindWineGetUnixFileName() != nullptr; }

std::optional<std::string> UnixPathOf(const std::wstring& windowsPath) {
    const WineGetUnixFileName convert = FindWineGetUnixFileName();
    if (!convert || windowsPath.empty()) return std::nullopt;
    const UniqueHeapBlock<char> unixPath(convert(windowsPath.c_str()));
    if (!unixPath.get()) return std::nullopt;
    return std::string(unixPath.get());
}

bool IsWindowsAbsolutePath(std::wstring_view path) {
    if (path.size() >= 2 && IsSlash(path[0]) && IsSlash(path[1])) return true;
    const bool driveLetter = path.size() >= 3 && ((path[0] >= L'A' && path[0] <= L'Z') ||
                                                  (path[0] >= L'a' && path[0] <= L'z'));
    return driveLetter && path[1] == L':' && IsSlash(path[2]);
}

std::optional<unsigned long> OwnUnixProcessId() {
    const WineGetDosFileName convert = FindWineGetDosFileName();
    if (!convert) return std::nullopt;
    const UniqueHeapBlock<wchar_t> procFolder(convert("/proc"));
    if (!procFolder.get()) return std::nullopt;
    const std::wstring proc = procFolder.get();
    WIN32_FIND_DATAW found;
    const UniqueFindHandle search(FindFirstFileW((proc + L"\\*").c_str(), &found));
    if (!search) return std::nullopt;
    do {
        if (!IsDigits(found.cFileName)) continue;
        const std::wstring ownThread = proc + L"\\self\\task\\" + found.cFileName;
        if (GetFileAttributesW(ownThread.c_str()) != INVALID_FILE_ATTRIBUTES)
            return std::wcstoul(found.cFileName, nullptr, 10);
    } while (FindNextFileW(search.get(), &found));
    return std::nullopt;
}
