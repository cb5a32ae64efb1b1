#pragma once
#include "job/packing/PackPlan.h"
#include "job/settings/Settings.h"
#include "text/Text.h"

// The archiver's command line for the plan: the data folder's archiver (dataDir ends in a
// backslash) packs the item, with its subfolders, into a solid archive of the plan's
// temporary name, method 3 and a 64 MB dictionary, encrypted with the settings' password
// (data and names), files other programs are writing read as they are, symbolic links and
// junctions stored as links, the comment from the plan's copy, and whatever the settings ask
// for (volumes, recovery record, exclusions, test).
Text PackingCommand(const PackPlan& plan, const Settings& settings, const Text& dataDir);
