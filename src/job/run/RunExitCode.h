#pragma once
// What packer.exe's exit code tells a script (a batch file, or `start /wait`): whether every
// item it was asked for was packed. Drag and drop shows no difference.
#include <vector>

#include "job/item/PackOutcome.h"

enum class RunExitCode : int {
    Packed = 0,           // every item was published (a start without items prepares the data folder only)
    PackedWithWarning = 1,  // every item was published, but the archiver warned for some
    ItemNotPacked = 2,    // some item got no archive (the others, with 多项分别压缩, still did)
    NothingToPack = 3,    // the arguments name no item that can be packed
    Cancelled = 4,        // the user cancelled
};

RunExitCode ExitCodeOf(const std::vector<PackOutcome>& outcomes);
