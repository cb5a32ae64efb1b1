#pragma once
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "job/publish/TemporaryVolumes.h"
#include "text/Text.h"

// Where the archiver's run writes: the folder the temporary archive lies in, its path, and
// whether it writes volumes beside it (only then is the folder listed for them).
struct DiskPlace {
    WideText archiveFolder;
    WideText temporaryArchivePath;
    bool volumes = false;
};

// What the archiver's run was seen to do to the disk it writes to, at each look while it ran
// and after: the least space this user had left there, the most the temporary archive and its
// volumes held, and whether at some look the space left was less than the archive still
// needed (`needed`, the least it can come to: StoringDecision's bytes that cannot shrink and a
// margin, ArchiveNeeds). The last look's moment and size give the rate it grows at.
struct DiskUse {
    std::uint64_t needed = 0;
    std::uint64_t leastFree = std::numeric_limits<std::uint64_t>::max();
    std::uint64_t mostWritten = 0;
    bool shortOfNeed = false;
    std::uint64_t lastWritten = 0;
    std::uint64_t lastLookMs = 0;     // GetTickCount64 at the last look; the run's start before any
    std::uint64_t bytesPerSecond = 0; // how fast the archive grew between the last two looks
};

// What this user may still write in the folder (a quota counts as much as the disk's end);
// absent when the system does not tell.
std::optional<std::uint64_t> FreeSpaceIn(const WideText& folder);

// The use seen so far, with one more look, at nowMs (GetTickCount64), at the folder's free
// space and at what the temporary archive and its volumes hold now (volumes: as found, or
// FindVolumes when the place writes volumes and none are given).
DiskUse LookedAgain(const DiskUse& seen, const DiskPlace& place, std::uint64_t nowMs,
                    const std::optional<std::vector<TemporaryVolume>>& volumes = std::nullopt);

// Whether the archiver failed because the disk it wrote to filled up. The Windows archiver
// then ends with 5 (write error) or as often with 12 ("read error"); it may remove its
// temporary archive itself before it ends (it prints that the disk is full, aborts its own
// question whether to retry, and deletes what it wrote), so the shortage is judged by what
// was seen while it ran as well as by a last look now, before the files' owners remove what
// is left (`last`, LookedAgain with the volumes the archiver left): the disk was full when, at
// some look, less space was left than the temporary archive and its volumes held at the
// fullest, or than the archive still needed. A read error on a disk with room to spare stays
// a read error.
bool FilledTheDisk(std::uint32_t exitCode, const DiskUse& last);
