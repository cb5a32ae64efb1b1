#pragma once
#include <vector>

#include "text/Text.h"

// Runs of the real packer.exe from a folder of a test's own: the program works beside its
// executable, so each test runs a copy of the build's packer.exe.

// Copies the build's packer.exe into folder; answers the copy's path, or the empty text.
Text CopyPackerInto(const Text& folder);

// Starts count instances of a program (full command line, code page 936) as close to
// the same moment as the platform allows: all are created suspended and then resumed
// together. Waits for all; answers their exit codes, -1 for one that could not start or
// did not end within the time limit.
std::vector<long> RunTogether(const Text& commandLine, const Text& currentDir, unsigned count,
                              unsigned timeoutMs = 120000);
