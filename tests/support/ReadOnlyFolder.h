#pragma once
// A folder made read-only for as long as the object lives, the way a CD, a read-only share or
// a write-protected stick is: a read-only bind mount of the folder onto itself. Wine's own
// read-only attribute does not stop writes (and root writes through file modes), so only the
// file system can refuse them. Needs root, as the tests run.
#include "text/Text.h"

class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(const WideText& folder);
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;
    ~ReadOnlyFolder();

    bool Mounted() const { return !mountPoint_.empty(); }

private:
    std::string mountPoint_;  // Unix path, empty when not mounted
};
