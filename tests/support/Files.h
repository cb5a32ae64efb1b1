#pragma once
#include <optional>
#include <string>

#include "text/Text.h"

// Whole-file helpers for tests, on code page 936 paths.
std::optional<std::string> ReadWholeFile(const Text& path);
bool WriteWholeFile(const Text& path, const std::string& bytes);
bool PathExists(const Text& path);
bool MakeFolder(const Text& path);
// Names in a folder (not . and ..), sorted.
std::string ListFolder(const Text& path);
