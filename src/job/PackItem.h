#pragma once
#include <cstdint>
#include <optional>

#include "job/DroppedItem.h"
#include "job/PackSettings.h"

// What packing one item came to.
struct PackOutcome {
    // The archiver's exit code, when it was started and ran to its end.
    std::optional<std::uint32_t> exitCode;
    // The name the finished archive was published under; absent when there is none.
    std::optional<WideText> archive;
};

// Packs one item into an archive beside it: the archiver writes a temporary archive, which
// is published under the archive's name (or the next free one) only when the archiver ends
// with 0 or 1, and removed otherwise. Returns once the archiver has ended.
PackOutcome PackItem(const DroppedItem& item, const PackSettings& settings);
