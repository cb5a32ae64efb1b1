#pragma once
#include <vector>

#include "job/packing/PackPlan.h"
#include "job/packing/PackingInputs.h"
#include "job/storing/StoredFiles.h"
#include "text/Text.h"

// The archiver's command line for the plan: the data folder's archiver packs the item, with
// its subfolders, into a solid archive of the plan's temporary name with a 64 MB dictionary
// and a thread per processor the run counted, encrypted with the plan's password (data
// and names), files other programs are writing read as they are, symbolic links and
// junctions stored as links, the comment from the plan's copy, and whatever the settings ask
// for (volumes, recovery record, recovery volumes, exclusions, test). The method is 压缩方式's
// (-m3 unless it says otherwise); the stored entries are stored as they are, except with
// 压缩方式=存储, where everything is.
// With anything left out (StoringDecision::leftOut), the plan's exclusion list names it.
// A merged item's members follow the archive each, or with listed, as the plan's item list.
WideText PackingCommand(const PackPlan& plan, const PackingInputs& inputs, const StoringDecision& decision,
                        bool listed = false);

// The archiver's method for a way of compressing: 3, 1, 0 or 5.
int MethodOf(CompressionWay way);
