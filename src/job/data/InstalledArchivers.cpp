#include "job/data/InstalledArchivers.h"

#include <windows.h>

#include <optional>
#include <string>

#include "job/data/DataFileNames.h"
#include "job/data/EnvironmentValue.h"
#include "text/PathText.h"
#include "win/UniqueKey.h"

namespace {

constexpr wchar_t kWinRarKey[] = L"Software\\WinRAR";
constexpr wchar_t kAppPathsKey[] = L"Software\\Microsoft\\Windows\\CurrentVersion\\App Paths\\WinRAR.exe";
constexpr wchar_t kWinRarFolder[] = L"WinRAR";

// A string value; absent when the key or the value is not there. RRF_RT_REG_SZ takes a
// REG_EXPAND_SZ too, expanded (asking for RRF_RT_REG_EXPAND_SZ without RRF_NOEXPAND is refused
// as an invalid parameter, by Windows and Wine alike).
// view is KEY_WOW64_64KEY or KEY_WOW64_32KEY: a 32-bit WinRAR on 64-bit Windows records
// itself in the 32-bit view (WOW6432Node) only.
std::optional<std::wstring> StringValue(HKEY root, const wchar_t* path, const wchar_t* name, REGSAM view) {
    UniqueKey key;
    if (RegOpenKeyExW(root, path, 0, KEY_QUERY_VALUE | view, key.put()) != ERROR_SUCCESS) return std::nullopt;
    constexpr DWORD kinds = RRF_RT_REG_SZ;
    DWORD size = 0;
    if (RegGetValueW(key.get(), nullptr, name, kinds, nullptr, nullptr, &size) != ERROR_SUCCESS) return std::nullopt;
    // The value may grow between the two calls (an installer writing it): asked again then.
    for (int attempt = 0; attempt < 3; ++attempt) {
        std::wstring value(size / sizeof(wchar_t) + 1, L'\0');
        DWORD got = static_cast<DWORD>(value.size() * sizeof(wchar_t));
        const LONG read = RegGetValueW(key.get(), nullptr, name, kinds, nullptr, value.data(), &got);
        if (read == ERROR_SUCCESS) return WideText{value}.units;
        if (read != ERROR_MORE_DATA) return std::nullopt;
        size = got;
    }
    return std::nullopt;
}

void AddFromValue(std::vector<WideText>& found, HKEY root, const wchar_t* path, const wchar_t* name, REGSAM view,
                  bool namesFolder) {
    const std::optional<std::wstring> value = StringValue(root, path, name, view);
    if (!value) return;
    const WideText archiver = ArchiverBeside(WideText{*value}, namesFolder);
    if (!archiver.Empty()) found.push_back(archiver);
}

void AddInFolder(std::vector<WideText>& found, const wchar_t* variable, const wchar_t* below) {
    std::wstring folder = EnvironmentValue(variable);
    if (!IsFullPath(WideText{folder})) return;
    if (folder.back() != L'\\') folder += L'\\';
    found.push_back(WideText{folder + below + L"\\" + kArchiverFileName});
}

}  // namespace

WideText ArchiverBeside(const WideText& value, bool namesFolder) {
    std::wstring path = value.units;
    while (!path.empty() && (path.back() == L' ' || path.back() == L'\t')) path.pop_back();
    if (!path.empty() && path.front() == L'"') path = path.substr(1, path.find(L'"', 1) - 1);
    if (!IsFullPath(WideText{path})) return {};
    const WideText folder = namesFolder ? WithoutTrailingBackslash(WideText{path}) : BeforeLastBackslash(WideText{path});
    return folder + WideText{L"\\"} + WideText{kArchiverFileName};
}

std::vector<WideText> InstalledArchivers() {
    std::vector<WideText> found;
    for (HKEY root : {HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE}) {
        AddFromValue(found, root, kWinRarKey, L"exe64", KEY_WOW64_64KEY, false);
        AddFromValue(found, root, kWinRarKey, L"exe32", KEY_WOW64_64KEY, false);
        AddFromValue(found, root, kWinRarKey, L"exe32", KEY_WOW64_32KEY, false);
    }
    for (HKEY root : {HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE}) {
        for (REGSAM view : {KEY_WOW64_64KEY, KEY_WOW64_32KEY}) {
            AddFromValue(found, root, kAppPathsKey, nullptr, view, false);
            AddFromValue(found, root, kAppPathsKey, L"Path", view, true);
        }
    }
    AddInFolder(found, L"ProgramFiles", kWinRarFolder);
    AddInFolder(found, L"ProgramW6432", kWinRarFolder);
    AddInFolder(found, L"LOCALAPPDATA", L"Programs\\WinRAR");
    AddInFolder(found, L"ProgramFiles(x86)", kWinRarFolder);
    return found;
}
