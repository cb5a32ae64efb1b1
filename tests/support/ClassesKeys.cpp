/*
 * Reads keys and values below the current user's classes key, and expands a verb's command line
 * the way the shell does. The paths given to the readers are relative to that key and go through
 * UnderClasses. Both listings share Names, which takes the registry's enumeration call as a
 * parameter and gives an empty list when the key does not open.
 */
#include "support/ClassesKeys.h"

#include <windows.h>

#include "support/Files.h"
#include "support/Gbk.h"
#include "win/UniqueKey.h"

std::wstring UnderClasses(const std::wstring& path) { return L"Software\\Classes\\" + path; }

std::optional<std::wstring> StringValue(const std::wstring& path, const wchar_t* name) {
    DWORD size = 0;
    const std::wstring key = UnderClasses(path);
    if (RegGetValueW(HKEY_CURRENT_USER, key.c_str(), name, RRF_RT_REG_SZ, nullptr, nullptr, &size) != ERROR_SUCCESS)
        return std::nullopt;
    // The first call gives the size in bytes, terminator included: "ab" takes 6, so the buffer
    // gets 6 / 2 + 1 = 4 characters.
    std::wstring value(size / sizeof(wchar_t) + 1, L'\0');
    if (RegGetValueW(HKEY_CURRENT_USER, key.c_str(), name, RRF_RT_REG_SZ, nullptr, value.data(), &size) != ERROR_SUCCESS)
        return std::nullopt;
    return value.substr(0, value.find(L'\0'));
}

namespace {

// Each name an enumeration of the key gives, the default value's (empty) as "(default)".
template <typename Enumerate>
std::vector<std::wstring> Names(const std::wstring& path, Enumerate enumerate) {
    std::vector<std::wstring> names;
    UniqueKey key;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, UnderClasses(path).c_str(), 0, KEY_READ, key.put()) != ERROR_SUCCESS)
        return names;
    wchar_t name[256];
    DWORD length = 256;
    // Each call overwrites length with the length of the name it found, so it is set back to the
    // whole buffer before the next; otherwise a short name would leave no room for a longer one.
    for (DWORD i = 0; enumerate(key.get(), i, name, &length) == ERROR_SUCCESS; ++i, length = 256)
        names.push_back(length == 0 ? L"(default)" : std::wstring(name, length));
    return names;
}

}  // namespace

std::vector<std::wstring> Subkeys(const std::wstring& path) {
    return Names(path, [](HKEY key, DWORD i, wchar_t* name, DWORD* length) {
        return RegEnumKeyExW(key, i, name, length, nullptr, nullptr, nullptr, nullptr);
    });
}

std::vector<std::wstring> ValueNames(const std::wstring& path) {
    return Sorted(Names(path, [](HKEY key, DWORD i, wchar_t* name, DWORD* length) {
        return RegEnumValueW(key, i, name, length, nullptr, nullptr, nullptr, nullptr);
    }));
}

std::string Shown(const std::optional<std::wstring>& text) {
    if (!text) return "(none)";
    std::string shown = "[";
    shown += Utf8Of(*text);
    shown += "]";
    return shown;
}

std::wstring AsExplorerExpands(const std::wstring& command, const std::wstring& item) {
    std::wstring line;
    for (std::size_t i = 0; i < command.size(); ++i) {
        // A % at the very end gets a zero as its next character, which is not in the list below,
        // so it is kept as it stands.
        const wchar_t next = i + 1 < command.size() ? command[i + 1] : L'\0';
        if (command[i] != L'%' || std::wstring(L"1LlDdVv*SsWwHhIi~023456789").find(next) == std::wstring::npos) {
            line.push_back(command[i]);
            continue;
        }
        if (std::wstring(L"1LlDdVv*").find(next) != std::wstring::npos) line += item;
        // Skips the letter as well as the %. A doubled % is no variable: "%%1" keeps the first %
        // and replaces the rest, giving % and the item.
        ++i;
    }
    return line;
}
