#pragma once
#include <cstdint>
#include <limits>
#include <vector>

#include "job/publish/TemporaryVolumes.h"
#include "text/Text.h"
#include "win/UniqueTemporaryFile.h"

// What the archiver's run was seen to do to the disk it writes to: the least space this user
// had left there and the most the temporary archive and its volumes held, each at any of the
// looks while it ran or after.
struct DiskUse {
    std::uint64_t leastFree = std::numeric_limits<std::uint64_t>::max();
    std::uint64_t mostWritten = 0;
};

// The use seen so far, with one more look at archiveFolder's free space and at what the
// temporary archive and its volumes (as found: FindVolumes) hold now.
DiskUse LookedAgain(const DiskUse& seen, const WideText& archiveFolder, const UniqueTemporaryFile& temporary,
                    const std::vector<TemporaryVolume>& volumes);

// Whether the archiver failed because the disk it wrote to filled up. The Windows archiver
// then ends with 5 (write error) or as often with 12 ("read error"); it may remove its
// temporary archive itself before it ends (it prints that the disk is full, aborts its own
// question whether to retry, and deletes what it wrote), so the shortage is judged by what
// was seen while it ran as well as by a last look now, before the files' owners remove what
// is left: the disk was full when, at some look, less space was left than the temporary
// archive and its volumes held at the fullest. A read error on a disk with room to spare
// stays a read error. The volumes are those found once the archiver ended.
bool FilledTheDisk(std::uint32_t exitCode, const DiskUse& seen, const WideText& archiveFolder,
                   const UniqueTemporaryFile& temporary, const std::vector<TemporaryVolume>& volumes);
