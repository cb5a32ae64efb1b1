#pragma once
// Room packing: one item packed, from its archive's name to the published archive.
#include "archiver/RunArchiver.h"
#include "job/item/DroppedItem.h"
#include "job/item/PackOutcome.h"
#include "job/packing/PackingInputs.h"

// Packs one item into an archive beside it, or in the folder 输出文件夹 names (OutputFolder.h),
// with the data folder's archiver and comment, and the run's settings: the archiver
// writes a temporary archive there, which is published under the archive's name (or the
// next free one) only when the archiver ends with 0 or 1, and removed otherwise; so are its
// volumes, when the settings ask for them. A watched run reports the archiver's percentages
// and ends it on a cancel, leaving no archive (RunArchiver.h). A folder holding a link loop
// the archiver would follow (ItemWalk::loops, ItemFiles.h) is not packed: the archiver does not start.
// A merged item's members (MergedItems.h) go in at the archive's top level, decided over as
// one item (what to store, what 排除 leaves out), named on the line, or in a list file of the
// run's when the line has no room for them. Returns once the archiver has ended.
PackOutcome PackItem(const DroppedItem& item, const PackingInputs& inputs, const ArchiverWatch& watch = {});
