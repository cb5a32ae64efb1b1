#pragma once
#include "archiver/RunArchiver.h"
#include "job/item/PackOutcome.h"
#include "job/packing/PackPlan.h"
#include "job/packing/TemporaryFiles.h"
#include "job/publish/DiskSpace.h"

// What the archiver's run came to: after an end the archiver's own tools keep an archive
// after (ArchiverKeepsArchive), what it wrote is published under the plan's archive name or
// the next free one (PublishPackedArchive) and handed over by the files' owner, once it reads
// as one whole archive locked with the plan's password (IsWholeArchive: ArchiveIncomplete
// otherwise); after any other end nothing is, and the owner removes it. The outcome carries the exit code, and why
// there is no archive where the run tells: cancelled, the interpreter not started, the disk
// filled (FilledTheDisk, with what was seen of the disk while the archiver ran and a last
// look at `place`, with what was needed and left), nothing written, or no free name taken.
PackOutcome PublishRun(const ArchiverRun& run, const PackPlan& plan, TemporaryFiles& files, const DiskUse& seen,
                       const DiskPlace& place);
