#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "text/Text.h"

// One entry of the archiver's list of files to store (-ms): an extension ("mp4"), "*." for
// files without one, or the exact name of a file ("level1.dat", which the archiver matches in
// every folder of the item), with the bytes of the item it stores.
struct StoredEntry {
    WideText mask;
    std::uint64_t bytes = 0;
};

// What of the item cannot shrink, decided by content before the archiver starts, in the one
// walk of the item that also finds a folder looping back above itself:
// - an extension of a format that is always compressed (AlwaysCompressed.h) is stored at once;
// - any other extension, and the files without one, are judged by samples (FileSample.h) of
//   their three largest files that hold enough to judge (an empty or tiny one is no sample,
//   Shrinks.h): stored when no sample shrinks (Shrinks.h), left to the archiver
//   when every one does, and when none could be judged. Where they disagree (a game's .dat of text beside one of random
//   bytes), the large files of that extension are judged one by one and stored by name;
// - an extension whose files hold little (under 256 KB together) is left to the archiver:
//   storing it saves next to nothing, and its place in the line is worth more to others.
// Each spelling of an extension found is listed ("MP4" and "mp4"): the Windows archiver
// matches without regard to case, others may not. Entries come largest first, so that a line
// too short for all of them keeps those that save the most. The bytes read are bounded: a
// few samples of 128 KB per extension, and at most 256 files judged one by one.
struct StoringDecision {
    // The walk found a folder that leads back above itself (ItemWalk::loops): the item
    // cannot be packed, and nothing was decided.
    bool loops = false;
    std::vector<StoredEntry> stored;
    // What 排除's masks leave out of the item (ExcludeMasks.h), found in the same walk: full
    // paths of files and folders, never the item itself. What they leave out is not judged.
    std::vector<std::wstring> leftOut;
    // The bytes of the files the archive will hold (what 排除 leaves out not counted), and of
    // those among them that cannot shrink: with everything stored (judge false), all of them.
    // Data that cannot shrink takes its whole size in the archive however it is packed, so
    // the archive cannot be smaller than cannotShrinkBytes, nor (by much) larger than itemBytes.
    std::uint64_t itemBytes = 0;
    std::uint64_t cannotShrinkBytes = 0;
};
// Without judge the walk only looks for a loop and what the masks leave out: with everything
// stored there is nothing to decide. Several items packed into one archive are decided as
// one: their files together.
StoringDecision DecideStoredFiles(const std::vector<WideText>& items, bool judge = true,
                                  const std::vector<WideText>& excludeMasks = {});
