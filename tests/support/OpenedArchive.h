#pragma once
// What an archive holds, as the Linux unrar shows it: for tests that check real archives.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "support/FileBytes.h"
#include "text/Text.h"

// "-p<password>", or "-p-" (never ask) for none.
WideText PasswordSwitch(const std::optional<std::wstring>& password);

struct Opened {
    std::vector<std::wstring> names;  // every stored path, sorted, "/" between levels
    std::wstring details;             // "Details: ..." line of the listing
    std::wstring comment;             // the archive comment
    int testExitCode = -1;            // `unrar t`: every file's data decrypts and checks
    std::wstring output;              // the listing, for failure messages
};

// Lists, reads and tests the archive (for a set of volumes: from its first volume) with a
// given password (or none).
Opened Open(const WideText& archive, const std::optional<std::wstring>& password);

// Each member's method as `unrar lt -v` shows it ("-m0", "-m3", ...), by its stored path ("/"
// between levels), folders left out.
std::map<std::wstring, std::wstring> MemberMethods(const WideText& archive, const std::wstring& password);

// Checks in GoogleTest that the archive holds exactly `names` (sorted as Open lists them),
// tests well with the password, and extracts, into `scratch` (emptied first), to exactly the
// bytes of `files` (paths below the archive's top, "\\" between levels).
void ExpectArchiveHolds(const WideText& archive, const std::wstring& password, const WideText& scratch,
                        const std::vector<std::wstring>& names, const std::map<std::wstring, Bytes>& files);
