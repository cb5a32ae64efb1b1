#pragma once
// Room packing: one item packed, from its archive's name to the published archive.
#include <functional>

#include "job/item/DroppedItem.h"
#include "job/item/PackOutcome.h"
#include "job/settings/Settings.h"

// What a run that shows its progress asks of the packing: the archiver's percentages as it
// tells them, and whether the user has cancelled (asked after every message dispatched).
// A cancelled item ends the archiver and everything it started, and leaves no archive.
struct PackWatch {
    std::function<void(int percent)> percent;
    std::function<bool()> cancelled;
};

// Packs one item into an archive beside it, or in the folder 输出文件夹 names (OutputFolder.h):
// the archiver writes a temporary archive there, which is published under the archive's name
// (or the next free one) only when the archiver ends with 0 or 1, and removed otherwise; so
// are its volumes, when the settings ask for them.
// Returns once the archiver has ended.
PackOutcome PackItem(const DroppedItem& item, const Settings& settings, const PackWatch& watch = {});
