#include "job/publish/LeftoverFiles.h"

#include <windows.h>

#include <cwchar>
#include <optional>
#include <string>

#include "text/PathText.h"
#include "win/UniqueFindHandle.h"
#include "win/UniqueHandle.h"

namespace {

bool IsHexDigit(wchar_t c) { return (c >= L'0' && c <= L'9') || (c >= L'a' && c <= L'f'); }

// The process id of "~packer-<pid>-<counter>.<ending>" with an ending the run writes.
std::optional<DWORD> ProcessOfTemporaryName(const std::wstring& name) {
    const std::wstring prefix = L"~packer-";
    if (name.compare(0, prefix.size(), prefix) != 0) return std::nullopt;
    std::size_t i = prefix.size();
    const std::size_t pidStart = i;
    while (i < name.size() && IsHexDigit(name[i])) ++i;
    if (i == pidStart || i - pidStart > 8 || i >= name.size() || name[i] != L'-') return std::nullopt;
    const DWORD pid = static_cast<DWORD>(std::wcstoul(name.substr(pidStart, i - pidStart).c_str(), nullptr, 16));
    const std::size_t counterStart = ++i;
    while (i < name.size() && IsHexDigit(name[i])) ++i;
    if (i == counterStart) return std::nullopt;
    std::wstring ending = name.substr(i);
    if (ending.rfind(L".part", 0) == 0) {
        std::size_t digits = 5;
        while (digits < ending.size() && ending[digits] >= L'0' && ending[digits] <= L'9') ++digits;
        if (digits == 5) return std::nullopt;
        ending = ending.substr(digits);
    }
    if (ending != L".rar" && ending != L".cmt" && ending != L".lst") return std::nullopt;
    return pid;
}

bool ProcessGone(DWORD pid) {
    if (pid == GetCurrentProcessId()) return false;
    const UniqueHandle process(OpenProcess(SYNCHRONIZE, FALSE, pid));
    if (!process) return GetLastError() == ERROR_INVALID_PARAMETER;  // no process has that id
    return WaitForSingleObject(process.get(), 0) == WAIT_OBJECT_0;
}

}  // namespace

void RemoveLeftoversOfEndedRuns(const WideText& folder) {
    const std::wstring& base = folder.units;
    WIN32_FIND_DATAW found;
    const UniqueFindHandle walk(FindFirstFileW(WidePathForCall(WideText{base + L"~packer-*"}).Data(), &found));
    if (!walk) return;
    do {
        if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) continue;
        const std::optional<DWORD> pid = ProcessOfTemporaryName(found.cFileName);
        if (pid && ProcessGone(*pid)) DeleteFileW(WidePathForCall(WideText{base + found.cFileName}).Data());
    } while (FindNextFileW(walk.get(), &found));
}
