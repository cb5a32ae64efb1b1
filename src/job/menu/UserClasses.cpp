#include "job/menu/UserClasses.h"

#include <windows.h>

#include "win/UniqueKey.h"

namespace {

std::wstring FullPath(const std::wstring& path) { return L"Software\\Classes\\" + path; }

UniqueKey OpenClassKey(const std::wstring& path, REGSAM access) {
    UniqueKey key;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, FullPath(path).c_str(), 0, access, key.put()) != ERROR_SUCCESS)
        return UniqueKey();
    return key;
}

// Only REG_SZ counts as the text: the same text stored as another type is written again as
// REG_SZ, which is what the shell expects of these values.
std::optional<WideText> ReadString(HKEY key, const wchar_t* name) {
    for (;;) {
        DWORD type = 0;
        DWORD size = 0;
        if (RegQueryValueExW(key, name, nullptr, &type, nullptr, &size) != ERROR_SUCCESS || type != REG_SZ)
            return std::nullopt;
        std::wstring data(size / sizeof(wchar_t) + 1, L'\0');
        DWORD got = size;
        const LONG read = RegQueryValueExW(key, name, nullptr, &type, reinterpret_cast<BYTE*>(data.data()), &got);
        // Changed between the two calls: asked again with the new size.
        if (read == ERROR_MORE_DATA) continue;
        if (read != ERROR_SUCCESS || type != REG_SZ) return std::nullopt;
        // Stored with or without its terminating zero, or with more than one: WideText keeps
        // the units before the first.
        data.resize(got / sizeof(wchar_t));
        return WideText{std::move(data)};
    }
}

bool WriteString(HKEY key, const wchar_t* name, const WideText& data) {
    // REG_SZ data holds its terminating zero, which WideText does not count.
    const DWORD size = static_cast<DWORD>(data.ByteCount() + sizeof(wchar_t));
    return RegSetValueExW(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(data.CStr()), size) == ERROR_SUCCESS;
}

}  // namespace

std::optional<WideText> ReadClassValue(const std::wstring& path, const wchar_t* name) {
    const UniqueKey key = OpenClassKey(path, KEY_QUERY_VALUE);
    if (!key) return std::nullopt;
    return ReadString(key.get(), name);
}

std::vector<std::wstring> ClassSubkeys(const std::wstring& path) {
    std::vector<std::wstring> names;
    const UniqueKey key = OpenClassKey(path, KEY_ENUMERATE_SUB_KEYS | KEY_QUERY_VALUE);
    if (!key) return names;
    // A key name has at most 255 units.
    wchar_t name[256];
    for (DWORD index = 0;; ++index) {
        DWORD length = 256;
        const LONG found = RegEnumKeyExW(key.get(), index, name, &length, nullptr, nullptr, nullptr, nullptr);
        if (found == ERROR_NO_MORE_ITEMS || (found != ERROR_SUCCESS && found != ERROR_MORE_DATA)) break;
        if (found == ERROR_SUCCESS) names.emplace_back(name, length);
    }
    return names;
}

KeyMatch MatchClassKey(const std::wstring& path, const std::vector<ClassValue>& values) {
    bool written = false;
    UniqueKey key = OpenClassKey(path, KEY_QUERY_VALUE | KEY_SET_VALUE);
    if (!key) {
        if (RegCreateKeyExW(HKEY_CURRENT_USER, FullPath(path).c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                            KEY_QUERY_VALUE | KEY_SET_VALUE, nullptr, key.put(), nullptr) != ERROR_SUCCESS)
            return KeyMatch::Failed;
        written = true;
    }
    for (const ClassValue& value : values) {
        const std::optional<WideText> stored = ReadString(key.get(), value.name);
        if (stored && stored->units == value.data.units) continue;
        if (!WriteString(key.get(), value.name, value.data)) return KeyMatch::Failed;
        written = true;
    }
    return written ? KeyMatch::Written : KeyMatch::Same;
}

bool ClassKeyExists(const std::wstring& path) { return OpenClassKey(path, KEY_QUERY_VALUE).valid(); }

bool RemoveClassKey(const std::wstring& path) {
    const std::wstring full = FullPath(path);
    return RegDeleteTreeW(HKEY_CURRENT_USER, full.c_str()) == ERROR_SUCCESS;
}

bool RemoveEmptyClassKey(const std::wstring& path) {
    {
        const UniqueKey key = OpenClassKey(path, KEY_QUERY_VALUE);
        DWORD subkeys = 0;
        DWORD values = 0;
        if (!key || RegQueryInfoKeyW(key.get(), nullptr, nullptr, nullptr, &subkeys, nullptr, nullptr, &values, nullptr,
                                     nullptr, nullptr, nullptr) != ERROR_SUCCESS ||
            subkeys != 0 || values != 0)
            return false;
    }
    // Fails, leaving the key, when a subkey was added since it was looked at.
    return RegDeleteKeyW(HKEY_CURRENT_USER, FullPath(path).c_str()) == ERROR_SUCCESS;
}

ValueRemoval RemoveClassValue(const std::wstring& path, const wchar_t* name) {
    const UniqueKey key = OpenClassKey(path, KEY_QUERY_VALUE | KEY_SET_VALUE);
    if (!key) return ValueRemoval::Absent;
    if (RegQueryValueExW(key.get(), name, nullptr, nullptr, nullptr, nullptr) == ERROR_FILE_NOT_FOUND)
        return ValueRemoval::Absent;
    return RegDeleteValueW(key.get(), name) == ERROR_SUCCESS ? ValueRemoval::Removed : ValueRemoval::Failed;
}
