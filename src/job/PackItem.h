#pragma once
#include "job/DroppedItem.h"
#include "job/PackOptions.h"
#include "job/PackOutcome.h"
#include "job/PackSettings.h"

// Packs one item into an archive beside it: the archiver writes a temporary archive, which
// is published under the archive's name (or the next free one) only when the archiver ends
// with 0 or 1, and removed otherwise; so are its volumes, when options ask for them.
// Returns once the archiver has ended.
PackOutcome PackItem(const DroppedItem& item, const PackSettings& settings, const PackOptions& options = {});
