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
