#pragma once
// A drive letter of the test's own, mapped to a folder for as long as the object lives, the
// way Wine maps drives: a symbolic link in the prefix's dosdevices folder, which Wine reads
// anew for every path it resolves. Each letter is one test's own (P, R, S today): tests run
// side by side, and Q: stays a drive that no test maps, the one the tests that need a drive
// Wine does not have name.
#include "text/Text.h"

class WineDrive {
public:
    WineDrive(wchar_t letter, const WideText& folder);
    WineDrive(const WineDrive&) = delete;
    WineDrive& operator=(const WineDrive&) = delete;
    ~WineDrive();

    bool Mapped() const { return !link_.empty(); }

private:
    std::string link_;  // Unix path of the link, empty when not made
};
