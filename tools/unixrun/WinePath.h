#pragma once
// Windows paths as Unix paths, through the conversion that Wine's kernel32 exports.
// Outside Wine the export is missing, and every answer here says so.
#include <optional>
#include <string>
#include <string_view>

// Whether kernel32 exports wine_get_unix_file_name, i.e. whether this process runs under Wine.
bool RunningUnderWine();

// The Unix path of a Windows path (absolute, or relative to the current folder), as bytes in
// the Unix locale's encoding (UTF-8 here). The last component need not exist; absent when
// not under Wine or when Wine cannot map the path (for example, its parent folder is missing).
std::optional<std::string> UnixPathOf(const std::wstring& windowsPath);

// A fully qualified Windows path: a drive letter with a colon and a slash or backslash
// (C:\dir, c:/dir), or a UNC path (\\server\share, \\?\C:\dir).
bool IsWindowsAbsolutePath(std::wstring_view path);
