#pragma once
// Asked for volumes, the archiver does not write the temporary archive
// "<folder>~packer-<tag>.rar" itself but "~packer-<tag>.part1.rar", ".part2.rar", ... and,
// from the tenth volume on, renames them all to ".part01.rar" and so on. An archive that
// fits in one volume it writes under the plain name (the Linux archiver 7.01 does; an
// older one may leave a lone ".part1.rar").
#include <vector>

#include "text/Text.h"
#include "win/UniqueResource.h"

struct TemporaryVolume {
    WideText path;
    Text number;  // the digits after ".part", as written: "1", "01"
};

// The volumes of an archive "<stem>.rar" that exist now, the temporary one's or a published
// one's, in the order of their numbers. Only names of exactly that form count, in any case:
// "<stem>", ".part", one or more digits, ".rar" (".part1.rar", ".part01.rar", ".PART001.RAR").
std::vector<TemporaryVolume> FindVolumes(const WideText& archivePath);

// Owner of the temporary archive's volumes, held by the temporary archive's path: every
// volume still there is removed unless release() says they have been published.
struct TemporaryVolumesTraits {
    using Type = WideText;
    static Type Invalid() { return {}; }
    static bool IsValid(const Type& temporaryPath) { return !temporaryPath.Empty(); }
    static void Release(const Type& temporaryPath);
};
using UniqueTemporaryVolumes = UniqueResource<TemporaryVolumesTraits>;
