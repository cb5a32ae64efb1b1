#include "job/publish/PublishPackedArchive.h"

#include <windows.h>

#include <string>
#include <vector>

#include "job/files/FileExists.h"
#include "job/files/OwnTemporaryFile.h"
#include "job/publish/PublishArchive.h"
#include "job/publish/PublishVolumeSet.h"

PublishedArchive PublishPackedArchive(UniqueTemporaryFile& temporary, UniqueTemporaryVolumes& volumes,
                                      const WideText& archivePath) {
    PublishedArchive published;
    const unsigned archiveVolumes = ArchiveVolumeCount(volumes.get());
    if (archiveVolumes >= 2) {
        published.found = true;
        published.path = PublishVolumeSet(volumes, archivePath);
        if (published.path) published.volumes = archiveVolumes;
        return published;
    }
    if (archiveVolumes == 1) {
        // The found volumes hold the archive's volumes first.
        UniqueTemporaryFile lone = OwnTemporaryFile(volumes.get().front().path);
        published.found = true;
        published.path = PublishArchive(lone, archivePath);
        return published;
    }
    published.found = temporary && FileExists(WideText{temporary.get()});
    if (published.found) published.path = PublishArchive(temporary, archivePath);
    return published;
}
