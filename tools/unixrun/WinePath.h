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

// The Unix process id of this process. Wine opens files in its server, so /proc/self read
// through a Windows file handle is the server's; a path's existence, though, is looked up by
// this process itself, and of all the process ids listed in /proc only its own is a thread
// of /proc/self/task. Absent when not under Wine or when no such id is found.
std::optional<unsigned long> OwnUnixProcessId();

// A fully qualified Windows path: a drive letter with a colon and a slash or backslash
// (C:\dir, c:/dir), or a UNC path (\\server\share, \\?\C:\dir).
bool IsWindowsAbsolutePath(std::wstring_view path);
