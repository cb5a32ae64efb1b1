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
// Returns once the archiver has ended.
PackOutcome PackItem(const DroppedItem& item, const PackingInputs& inputs, const ArchiverWatch& watch = {});
