/*
 * Decodes a list line by line, maps its absolute Windows paths, gathers the result in memory and
 * only then creates the temporary file.
 */
#include "rarbridge/UnixListFile.h"

#include <windows.h>

#include "unixrun/Utf8.h"
#include "unixrun/WholeFile.h"
#include "unixrun/WinePath.h"

std::optional<std::wstring> UnixListFileOf(const std::wstring& windowsPath) {
    const std::optional<std::string> list = ReadWholeFile(windowsPath);
    if (!list) return std::nullopt;
    std::string text = *list;
    if (text.rfind("\xEF\xBB\xBF", 0) == 0) text.erase(0, 3);

    std::string unixList;
    std::size_t start = 0;
    while (start < text.size()) {
        // Either character ends a line, so "a\r\nb" gives "a", an empty line that is dropped
        // below, and "b".
        std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string::npos) end = text.size();
        const std::wstring line = WideFromUtf8(std::string_view(text).substr(start, end - start));
        if (!line.empty()) {
            std::optional<std::string> unixPath;
            if (IsWindowsAbsolutePath(line)) unixPath = UnixPathOf(line);
            unixList += (unixPath ? *unixPath : Utf8FromWide(line)) + "\n";
        }
        start = end + 1;
    }

    wchar_t folder[MAX_PATH + 1];
    wchar_t copy[MAX_PATH + 1];
    const DWORD length = GetTempPathW(MAX_PATH + 1, folder);
    // Given 0, GetTempFileNameW picks an unused name and creates the file, so a failed write has
    // to delete it.
    if (length == 0 || length > MAX_PATH || !GetTempFileNameW(folder, L"lst", 0, copy)) return std::nullopt;
    if (!WriteWholeFile(copy, unixList)) {
        DeleteFileW(copy);
        return std::nullopt;
    }
    // The copy stays on disk; removing it is left to the caller.
    return std::wstring(copy);
}
