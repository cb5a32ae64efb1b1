#pragma once
// A file system of a few hundred kilobytes mounted on a folder for as long as the object
// lives, the way a nearly full stick or share is: a tmpfs of that size, which refuses
// writes beyond it to root as well (a disk quota or Wine's attributes would not), and whose
// free space Windows' calls report as the file system's own. Needs root, as the tests run.
#include <cstddef>
#include <string>

#include "text/Text.h"

class SmallFileSystem {
public:
    SmallFileSystem(const WideText& folder, std::size_t bytes);
    SmallFileSystem(const SmallFileSystem&) = delete;
    SmallFileSystem& operator=(const SmallFileSystem&) = delete;
    ~SmallFileSystem();

    bool Mounted() const { return !mountPoint_.empty(); }

private:
    std::string mountPoint_;  // Unix path, empty when not mounted
};
