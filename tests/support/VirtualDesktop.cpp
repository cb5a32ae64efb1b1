#include "support/VirtualDesktop.h"

#include <commctrl.h>

#include <cstddef>
#include <cstdio>
#include <optional>
#include <string>

#include "support/Process.h"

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

std::wstring ClassOf(HWND window) {
    wchar_t name[256] = {};
    return GetClassNameW(window, name, 256) > 0 ? std::wstring(name) : std::wstring();
}

// Memory in another process, for messages whose parameters point at structures: a message
// sent to another process carries its pointers as they are, so they must point into the
// receiver's own memory.
class RemoteBlock {
public:
    RemoteBlock(HANDLE process, SIZE_T size)
        : process_(process), address_(VirtualAllocEx(process, nullptr, size, MEM_COMMIT, PAGE_READWRITE)) {}
    RemoteBlock(const RemoteBlock&) = delete;
    RemoteBlock& operator=(const RemoteBlock&) = delete;
    ~RemoteBlock() {
        if (address_) VirtualFreeEx(process_, address_, 0, MEM_RELEASE);
    }

    char* Address() const { return static_cast<char*>(address_); }
    template <typename T>
    bool Write(std::size_t offset, const T& value) const {
        return WriteProcessMemory(process_, Address() + offset, &value, sizeof value, nullptr) != FALSE;
    }
    template <typename T>
    bool Read(std::size_t offset, T& value) const {
        return ReadProcessMemory(process_, Address() + offset, &value, sizeof value, nullptr) != FALSE;
    }

private:
    HANDLE process_;
    void* address_;
};

// The answer of a message to a window of another process; absent when it did not answer
// within a few seconds.
std::optional<LRESULT> Ask(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    DWORD_PTR answer = 0;
    if (!SendMessageTimeoutW(window, message, wParam, lParam, SMTO_ABORTIFHUNG, 5000, &answer)) return std::nullopt;
    return static_cast<LRESULT>(answer);
}

// The text of each tool of a tooltip control in the shell's process.
void CollectTooltipTexts(HWND tooltip, HANDLE shell, std::vector<std::wstring>& texts) {
    // The control copies at most this many units of a tool's text, the zero included.
    constexpr std::size_t kTextUnits = 1024;
    struct Question {
        TTTOOLINFOW tool;
        wchar_t text[kTextUnits + 1];
    };
    const RemoteBlock block(shell, sizeof(Question));
    if (!block.Address()) return;
    const std::optional<LRESULT> count = Ask(tooltip, TTM_GETTOOLCOUNT, 0, 0);
    for (LRESULT index = 0; count && index < *count; ++index) {
        TTTOOLINFOW tool{};
        tool.cbSize = sizeof tool;
        const auto remoteTool = reinterpret_cast<LPARAM>(block.Address() + offsetof(Question, tool));
        if (!block.Write(offsetof(Question, tool), tool) ||
            Ask(tooltip, TTM_ENUMTOOLSW, static_cast<WPARAM>(index), remoteTool).value_or(0) == 0 ||
            !block.Read(offsetof(Question, tool), tool))
            continue;
        // The tool found, now asked for its text into the block's buffer.
        tool.lpszText = reinterpret_cast<wchar_t*>(block.Address() + offsetof(Question, text));
        wchar_t text[kTextUnits + 1] = {};
        if (!block.Write(offsetof(Question, tool), tool) || !block.Write(offsetof(Question, text), text) ||
            !Ask(tooltip, TTM_GETTEXTW, kTextUnits, remoteTool) || !block.Read(offsetof(Question, text), text))
            continue;
        text[kTextUnits] = L'\0';
        texts.emplace_back(text);
    }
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

bool VirtualDesktop::Enter() const { return desktop_ && SetThreadDesktop(desktop_.get()); }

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
    else
        std::fprintf(stderr, "CreateProcessW on desktop %ls failed with error %lu: %ls\n", name_.c_str(),
                     static_cast<unsigned long>(GetLastError()), commandLine.c_str());
    return process;
}

std::vector<HWND> VirtualDesktop::TopLevelWindows() const {
    std::vector<HWND> windows;
    if (desktop_) EnumDesktopWindows(desktop_.get(), CollectWindow, reinterpret_cast<LPARAM>(&windows));
    return windows;
}

std::vector<HWND> VirtualDesktop::Windows(const wchar_t* windowClass, DWORD pid) const {
    std::vector<HWND> found;
    for (const HWND window : TopLevelWindows())
        if (OwnerOf(window) == pid && ClassOf(window) == windowClass) found.push_back(window);
    return found;
}

std::vector<std::wstring> VirtualDesktop::ShellTooltips() const {
    // The shell keeps an icon's tip as the text of a tool of a tooltip control, a window
    // of its own on the desktop (Wine's explorer: one control per icon).
    std::vector<std::wstring> texts;
    for (const HWND window : TopLevelWindows()) {
        if (ClassOf(window) != TOOLTIPS_CLASSW) continue;
        const DWORD pid = OwnerOf(window);
        const UniqueHandle process(OpenProcess(
            PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE | PROCESS_QUERY_LIMITED_INFORMATION, FALSE, pid));
        // Looked at only while the window is there, so the id is still the shell's.
        if (!process || !IsWindow(window) || OwnerOf(window) != pid || !RunsProgram(process.get(), L"explorer.exe"))
            continue;
        CollectTooltipTexts(window, process.get(), texts);
    }
    return texts;
}
