#pragma once
// Asked for volumes, the archiver does not write the temporary archive
// "<folder>~packer-<tag>.rar" itself but its volumes, and after them the recovery volumes
// when asked for those (TemporaryNames.h has their names). An archive that fits in one
// volume it writes under the plain name, with no recovery volume (the Linux archiver 7.01
// does; an older one may leave a lone ".part1.rar").
#include <vector>

#include "job/files/TemporaryNames.h"
#include "text/Text.h"
#include "win/UniqueResource.h"

struct TemporaryVolume {
    WideText path;
    VolumeName name;  // its number as written and its kind
};

// The volumes of both kinds of an archive "<stem>.rar" that exist now, the temporary one's
// or a published one's: the archive's volumes in the order of their numbers, then the
// recovery volumes in theirs. Only names ReadVolumeName reads count.
std::vector<TemporaryVolume> FindVolumes(const WideText& archivePath);

// How many of them are the archive's own volumes, not recovery volumes.
unsigned ArchiveVolumeCount(const std::vector<TemporaryVolume>& volumes);

// Owner of the volumes a run's archiver left, found once after it ended (FindVolumes on the
// temporary archive's path): every one of them still there is removed unless release() says
// they have been published.
struct TemporaryVolumesTraits {
    using Type = std::vector<TemporaryVolume>;
    static Type Invalid() { return {}; }
    static bool IsValid(const Type& volumes) { return !volumes.empty(); }
    static void Release(const Type& volumes);
};
using UniqueTemporaryVolumes = UniqueResource<TemporaryVolumesTraits>;
