#pragma once
#include <string>

#include "text/Text.h"

// A folder of the test's own under the Windows temp folder, removed with everything in it.
class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder();

    // The folder's path in code page 936, without a trailing backslash.
    const Text& Path() const { return path_; }
    // Path() + "\" + name (name in code page 936).
    Text operator/(const Text& name) const;

private:
    Text path_;
};

// Removes a file or a folder tree; wide paths, so any name goes.
void RemoveTree(const std::wstring& path);
