#pragma once
// Whether what the archiver left is a whole archive. No exit code tells: an archiver ended
// from outside (Task Manager's "End task", taskkill /F, a log-off, an antivirus) ends the
// interpreter with 0 under Wine and with 1, the archiver's own "warning", on Windows, and
// leaves an archive cut short wherever it was writing; one ended between two files leaves
// headers that all read, only the last files missing and no end block. Only reading the
// archive to its end can tell, so every archive is read so before it is published.
#include <vector>

#include "job/publish/TemporaryVolumes.h"
#include "text/Text.h"

// The files that make the archive the archiver left: its volumes in order (recovery volumes,
// which are no archive, left out), or the temporary archive when there are none; empty when
// it left nothing (temporaryArchive empty: the run's owner holds none).
std::vector<WideText> PackedArchiveParts(const WideText& temporaryArchive, const std::vector<TemporaryVolume>& volumes);

// Whether the parts are one whole archive, locked with the password (none when empty): each
// read to its end (WalkArchive); one part is no volume, or the first and last of a set of
// one; of several, each is a volume numbered by its place, and only the last has no volume
// after it. One key derivation serves every part.
bool IsWholeArchive(const std::vector<WideText>& parts, const WideText& password);
