#pragma once
// What an archive holds, as the Linux unrar shows it: for tests that check real archives.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "text/Text.h"

// "-p<password>" (the password given as UTF-8), or "-p-" (never ask) for none.
Text PasswordSwitch(const std::optional<std::string>& password);

struct Opened {
    std::vector<std::string> names;  // every stored path, sorted, "/" between levels
    std::string details;             // "Details: ..." line of the listing
    std::string comment;             // the archive comment, UTF-8
    int testExitCode = -1;           // `unrar t`: every file's data decrypts and checks
    std::string output;              // the listing, for failure messages
};

// Lists, reads and tests the archive (for a set of volumes: from its first volume) with a
// given password (or none).
Opened Open(const Text& archive, const std::optional<std::string>& password);

// Each member's method as `unrar lt -v` shows it ("-m0", "-m3", ...), by its stored path ("/"
// between levels, UTF-8), folders left out.
std::map<std::string, std::string> MemberMethods(const Text& archive, const std::string& password);

// Checks in GoogleTest that the archive holds exactly `names` (sorted as Open lists them),
// tests well with the password, and extracts, into `scratch` (emptied first), to exactly the
// bytes of `files` (paths below the archive's top, UTF-8, "\\" between levels).
void ExpectArchiveHolds(const Text& archive, const std::string& password, const Text& scratch,
                        const std::vector<std::string>& names, const std::map<std::u8string, std::string>& files);
