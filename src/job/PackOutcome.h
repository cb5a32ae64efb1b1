#pragma once
#include <cstdint>
#include <optional>

#include "text/Text.h"

// Why an item got no archive, where the archiver's exit code does not tell.
enum class NoArchiveBecause {
    Unstated,         // an archive was made, or the exit code tells why not
    NotAnItem,        // an empty argument, or a drive or share root
    NameNotHeld,      // the item's name holds a character code page 936 lacks
    PasswordNotHeld,  // the password holds a character code page 936 lacks
    SeveralItems,     // several items at once, and the settings do not ask to pack each
    NothingWritten,   // the archiver ended well but left no archive
    NotPublished,     // the archive could not be moved to a free name
    Cancelled,        // the user cancelled the run
};

// What packing one item came to.
struct PackOutcome {
    // The archiver's exit code, when it was started and ran to its end.
    std::optional<std::uint32_t> exitCode;
    // The name the finished archive was published under (its first volume's, for a set of
    // volumes); absent when there is none.
    std::optional<WideText> archive;
    // How many volumes the archive was published as; 0 for an archive in one piece.
    unsigned volumes = 0;
    NoArchiveBecause why = NoArchiveBecause::Unstated;
};
