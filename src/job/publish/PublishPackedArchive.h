#pragma once
#include <optional>

#include "job/publish/TemporaryVolumes.h"
#include "text/Text.h"
#include "win/UniqueTemporaryFile.h"

// What the archiver left, published.
struct PublishedArchive {
    // The name the archive, or its first volume, now has; absent when nothing was published.
    std::optional<WideText> path;
    // How many volumes were published; 0 for an archive in one piece.
    unsigned volumes = 0;
    // Whether the archiver left anything to publish.
    bool found = false;
};

// Publishes what the archiver wrote for one item, under the archive's name or the next
// free one of NumberedArchivePath, never replacing anything:
// - two or more volumes: all of them under one base name, each keeping its ".part<n>" (see
//   PublishVolumeSet);
// - one lone volume: under the plain name, like an archive in one piece;
// - otherwise the temporary archive itself (PublishArchive).
PublishedArchive PublishPackedArchive(UniqueTemporaryFile& temporary, UniqueTemporaryVolumes& volumes,
                                      const WideText& archivePath);

// Moves every volume to VolumePath(NumberedArchivePath(archivePath, n), its number) for the
// first n at which every one of those names is free. The volumes move from the last to the
// first, so the set opens (from its first volume) only once it is whole; when a name turns
// out to be taken, the volumes already moved go back and the next n is tried. Answers the
// first volume's name and hands the volumes over (release); absent when a move failed for
// any other reason, with every volume back under its temporary name.
std::optional<WideText> PublishVolumeSet(UniqueTemporaryVolumes& volumes, const WideText& archivePath);
