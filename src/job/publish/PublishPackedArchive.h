#pragma once
// Room publish: what the archiver wrote for one item, put under the archive's name.
#include <optional>

#include "job/publish/TemporaryVolumes.h"
#include "text/Text.h"
#include "win/UniqueTemporaryFile.h"

// What the archiver left, published.
struct PublishedArchive {
    // The name the archive, or its first volume, now has; absent when nothing was published.
    std::optional<WideText> path;
    // How many volumes were published, recovery volumes not counted; 0 for an archive in
    // one piece.
    unsigned volumes = 0;
    // Whether the archiver left anything to publish.
    bool found = false;
};

// Publishes what the archiver wrote for one item (the temporary archive, and the volumes it
// left, found once after it ended), under the archive's name or the next free one of
// NumberedArchivePath, never replacing anything:
// - two or more volumes: all of them, with their recovery volumes, under one base name,
//   each keeping its ".part<n>" and ending (see PublishVolumeSet); `volumes` counts the
//   archive's volumes only;
// - one lone volume: under the plain name, like an archive in one piece (a recovery volume
//   beside it, which could rebuild nothing under that name, stays with the owner, which
//   removes it);
// - otherwise the temporary archive itself (PublishArchive).
PublishedArchive PublishPackedArchive(UniqueTemporaryFile& temporary, UniqueTemporaryVolumes& volumes,
                                      const WideText& archivePath);
