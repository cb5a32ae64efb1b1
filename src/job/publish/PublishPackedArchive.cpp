#include "job/publish/PublishPackedArchive.h"

#include <windows.h>

#include <string>
#include <vector>

#include "job/files/OwnTemporaryFile.h"
#include "job/publish/PublishArchive.h"
#include "job/publish/PublishVolumeSet.h"

namespace {

bool Exists(const std::wstring& path) { return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

}  // namespace

PublishedArchive PublishPackedArchive(UniqueTemporaryFile& temporary, UniqueTemporaryVolumes& volumes,
                                      const WideText& archivePath) {
    PublishedArchive published;
    const std::vector<TemporaryVolume> set = FindTemporaryVolumes(volumes.get());
    if (set.size() >= 2) {
        published.found = true;
        published.path = PublishVolumeSet(volumes, archivePath);
        if (published.path) published.volumes = static_cast<unsigned>(set.size());
        return published;
    }
    if (set.size() == 1) {
        UniqueTemporaryFile lone = OwnTemporaryFile(set.front().path);
        published.found = true;
        published.path = PublishArchive(lone, archivePath);
        return published;
    }
    published.found = temporary && Exists(temporary.get());
    if (published.found) published.path = PublishArchive(temporary, archivePath);
    return published;
}
