#pragma once
// The process's current folder, moved to another folder for as long as its owner lives: a
// program started meanwhile inherits it, and a relative name on its command line is read
// from there. The folder it replaced is given back when the owner goes.
#include <windows.h>

#include <cstddef>
#include <string>

// A current folder, with its trailing backslash, must stay below MAX_PATH - 1 units; the
// interpreter cannot start in a longer one, whatever SetCurrentDirectory accepted.
inline constexpr std::size_t kLongestCurrentFolder = MAX_PATH - 2;

class CurrentFolder {
public:
    explicit CurrentFolder(const std::wstring& folder);
    CurrentFolder(const CurrentFolder&) = delete;
    CurrentFolder& operator=(const CurrentFolder&) = delete;
    ~CurrentFolder();
    // Whether the folder is the current one now; when not, nothing changed.
    bool Entered() const { return !saved_.empty(); }

private:
    std::wstring saved_;
};
