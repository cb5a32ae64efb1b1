#pragma once
// List files name the items to pack, one a line. The Windows archiver reads Windows paths
// there; the Linux one needs them as Unix paths. With -scfl the list is UTF-8.
#include <optional>
#include <string>

// Reads the UTF-8 list file at windowsPath (a byte-order mark is allowed) and writes a copy
// whose lines are the Unix forms of its Windows paths (other lines as they are) beside the
// run's temporary files. Answers the copy's Windows path; absent when the list cannot be
// read or the copy written.
std::optional<std::wstring> UnixListFileOf(const std::wstring& windowsPath);
