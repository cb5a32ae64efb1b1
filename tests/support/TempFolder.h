#pragma once
#include <string>
#include <string_view>

#include "support/FileBytes.h"
#include "support/PathBelow.h"
#include "text/Text.h"

// A folder of the test's own under the Windows temp folder, removed with everything in it.
class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder();

    // The folder's path, without a trailing backslash.
    const WideText& Path() const { return path_; }
    // Path() / name.
    WideText operator/(std::wstring_view name) const { return path_ / name; }

private:
    WideText path_;
};

// Removes a file or a folder tree; any name goes.
void RemoveTree(const std::wstring& path);
