#pragma once
// Runs the Linux unrar from a Windows test under Wine, to check real archives.
#include <string>
#include <vector>

#include "text/Text.h"

struct UnrarResult {
    // Empty when unrar ran; otherwise why it could not.
    std::string error;
    int exitCode = -1;
    // unrar's standard output and standard error, UTF-8.
    std::string output;
};

// `unrar <arguments>` in the test's current folder. Arguments are code page 936; a fully
// qualified Windows path (C:\..., \\server\...) is handed over as its Unix path, every
// other argument as it is (UTF-8). A path ending in a backslash keeps its final slash,
// which unrar needs to take it as a destination folder.
UnrarResult RunUnrar(const std::vector<Text>& arguments, unsigned timeoutMs = 60000);
// The same with UTF-16 arguments, for names that code page 936 cannot hold.
UnrarResult RunUnrarWide(const std::vector<std::wstring>& arguments, unsigned timeoutMs = 60000);
// `rar <arguments>`, the Linux archiver itself, by the same rules: for what unrar has no
// command for, such as rebuilding volumes from recovery volumes (`rar rc`).
UnrarResult RunRar(const std::vector<Text>& arguments, unsigned timeoutMs = 60000);
