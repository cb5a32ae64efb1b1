#include "support/VirtualDesktop.h"

#include <string>

namespace {

constexpr wchar_t kDesktopSizes[] = L"Software\\Wine\\Explorer\\Desktops";
constexpr wchar_t kDesktopSize[] = L"1024x768";

BOOL CALLBACK CollectWindow(HWND window, LPARAM windowsAddress) {
    reinterpret_cast<std::vector<HWND>*>(windowsAddress)->push_back(window);
    return TRUE;
}

DWORD OwnerOf(HWND window) {
    DWORD pid = 0;
    GetWindowThreadProcessId(window, &pid);
    return pid;
}

}  // namespace

VirtualDesktop::VirtualDesktop() {
    const std::wstring tag = std::to_wstring(GetCurrentProcessId()) + L"-" + std::to_wstring(GetTickCount64());

    // A desktop that is not the default one is a window of Wine's own, of the size the
    // registry gives it, with a taskbar and a notification area.
    name_ = L"packer-test-" + tag;
    if (RegSetKeyValueW(HKEY_CURRENT_USER, kDesktopSizes, name_.c_str(), REG_SZ, kDesktopSize,
                        sizeof kDesktopSize) != ERROR_SUCCESS) {
        error_ = "cannot write the desktop's size";
        return;
    }
    desktop_.reset(CreateDesktopW(name_.c_str(), nullptr, nullptr, 0, GENERIC_ALL, nullptr));
    if (!desktop_) error_ = "cannot create the desktop (error " + std::to_string(GetLastError()) + ")";
}

VirtualDesktop::~VirtualDesktop() {
    // Whatever a test opened there (a folder window the shell opened, say) would otherwise
    // outlive the test and keep its output open, so every process with a window on the
    // desktop ends with it.
    // A process id is given again as soon as its process is gone, so a process is ended
    // only while its window is still there: then the id is still its own.
    for (const HWND window : TopLevelWindows()) {
        const DWORD pid = OwnerOf(window);
        if (pid == 0 || pid == GetCurrentProcessId()) continue;
        const UniqueHandle process(OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, pid));
        if (!process || !IsWindow(window) || OwnerOf(window) != pid) continue;
        TerminateProcess(process.get(), 0);
        WaitForSingleObject(process.get(), 10000);
    }
    desktop_.reset();
    if (!name_.empty()) RegDeleteKeyValueW(HKEY_CURRENT_USER, kDesktopSizes, name_.c_str());
}

UniqueProcessInformation VirtualDesktop::Start(const std::wstring& commandLine, const std::wstring& folder) const {
    std::wstring line = commandLine;
    std::wstring desktop = name_;
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.lpDesktop = desktop.data();
    PROCESS_INFORMATION info{};
    UniqueProcessInformation process;
    if (CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, folder.c_str(), &startup, &info))
        process.Adopt(info);
    return process;
}

std::vector<HWND> VirtualDesktop::TopLevelWindows() const {
    std::vector<HWND> windows;
    if (desktop_) EnumDesktopWindows(desktop_.get(), CollectWindow, reinterpret_cast<LPARAM>(&windows));
    return windows;
}

std::vector<HWND> VirtualDesktop::Windows(const wchar_t* windowClass, DWORD pid) const {
    std::vector<HWND> found;
    for (const HWND window : TopLevelWindows()) {
        wchar_t name[256] = {};
        if (OwnerOf(window) == pid && GetClassNameW(window, name, 256) > 0 && std::wstring(name) == windowClass)
            found.push_back(window);
    }
    return found;
}
