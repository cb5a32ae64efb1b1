/*
 * Gathers the files a run left as its archive, then reads them in that order and gives up at the
 * first one that does not fit its place.
 */
#include "job/publish/WholeArchive.h"

#include "job/files/FileExists.h"
#include "job/publish/ArchiveWalk.h"

std::vector<WideText> PackedArchiveParts(const WideText& temporaryArchive, const std::vector<TemporaryVolume>& volumes) {
    std::vector<WideText> parts;
    const unsigned count = ArchiveVolumeCount(volumes);
    // The found volumes hold the archive's volumes first.
    for (unsigned i = 0; i < count; ++i) parts.push_back(volumes[i].path);
    if (parts.empty() && !temporaryArchive.units.empty() && FileExists(temporaryArchive)) parts.push_back(temporaryArchive);
    return parts;
}

bool IsWholeArchive(const std::vector<WideText>& parts, const WideText& password) {
    if (parts.empty()) return false;
    const Bytes passwordBytes = password.units.empty() ? Bytes{} : ArchiverPasswordBytes(password);
    // Kept outside the loop because every WalkArchive call is handed the same one.
    HeaderKey key;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const std::optional<WalkedArchive> walked = WalkArchive(parts[i], passwordBytes, key);
        if (!walked || walked->main.volumeNumber != i) return false;
        const bool last = i + 1 == parts.size();
        // A part must announce a next volume exactly when it is not the last: of three, parts 0
        // and 1 must and part 2 must not.
        if (walked->moreVolumes == last) return false;
        if (parts.size() > 1 && !walked->main.volume) return false;
    }
    return true;
}
