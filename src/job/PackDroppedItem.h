#pragma once
#include "job/PackSettings.h"

// Packs the one item named on the command line into an archive beside it and returns once
// the archiver has ended.
void PackDroppedItem(const PackSettings& settings);
