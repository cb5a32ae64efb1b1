#pragma once
#include <optional>

#include "job/publish/TemporaryVolumes.h"
#include "text/Text.h"

// Moves every volume the owner holds (the archive's volumes, then its recovery volumes) to
// VolumePath(NumberedArchivePath(archivePath, n), its number and kind) for the first n at
// which every one of those names is free and no volume of either kind of another set bears
// that base. The volumes move from the last to the first, so the set opens (from its first
// volume) only once it is whole; when a name turns out to be taken, the volumes already
// moved go back and the next n is tried. Answers the first volume's name and hands the
// volumes over (release); absent when a move failed for any other reason, with every volume
// back under its temporary name.
std::optional<WideText> PublishVolumeSet(UniqueTemporaryVolumes& volumes, const WideText& archivePath);
