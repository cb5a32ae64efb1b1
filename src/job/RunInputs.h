#pragma once
// The run's inputs, read once at its start and handed down as values: nothing later asks the
// system for them again, and no step keeps them anywhere global.
#include <vector>

#include "job/item/ItemArgument.h"
#include "job/packing/PackingInputs.h"
#include "text/Text.h"

struct RunInputs {
    // The executable's full path (ProgramPath): what Explorer's entries run.
    WideText program;
    // The program's and the data folder, the settings; the processor count is left to the
    // run's packer, which counts once the run holds its turn (SystemSides.h).
    PackingInputs packing;
    // One value per argument, in the command line's order.
    std::vector<ItemArgument> items;
};

// Reads this process's inputs: the data folder is chosen and provisioned (ChooseDataDir.h),
// the settings read from its file, the arguments from the command line.
RunInputs ReadRunInputs();
