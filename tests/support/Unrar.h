#pragma once
// Runs the Linux unrar from a Windows test under Wine, to check real archives.
#include <string>
#include <vector>

#include "text/Text.h"

struct UnrarResult {
    // Empty when unrar ran; otherwise why it could not.
    std::string error;
    int exitCode = -1;
    // unrar's standard output and standard error, read as the UTF-8 they are.
    std::wstring output;
};

// `unrar <arguments>` in the test's current folder. A fully qualified Windows path (C:\...,
// \\server\...) is handed over as its Unix path, every other argument as it is (in UTF-8).
// A path ending in a backslash keeps its final slash, which unrar needs to take it as a
// destination folder.
UnrarResult RunUnrar(const std::vector<WideText>& arguments, unsigned timeoutMs = 60000);
// `rar <arguments>`, the Linux archiver itself, by the same rules: for what unrar has no
// command for, such as rebuilding volumes from recovery volumes (`rar rc`).
UnrarResult RunRar(const std::vector<WideText>& arguments, unsigned timeoutMs = 60000);
