#pragma once
// A folder shown at a second place for as long as the object lives: a bind mount, which
// Windows programs under Wine see as a plain folder (no link, no reparse point) holding the
// same folder, as a link that a file server resolves itself shows on Windows. Bound below
// itself, it makes a loop no attribute reveals. Needs root, as the tests run.
#include <string>

#include "text/Text.h"

class BoundFolder {
public:
    // Shows `folder` at `place`, a folder that exists (and is hidden meanwhile).
    BoundFolder(const WideText& folder, const WideText& place);
    BoundFolder(const BoundFolder&) = delete;
    BoundFolder& operator=(const BoundFolder&) = delete;
    ~BoundFolder();

    bool Mounted() const { return !mountPoint_.empty(); }

private:
    std::string mountPoint_;  // Unix path, empty when not mounted
};
