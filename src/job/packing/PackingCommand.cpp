#include "job/packing/PackingCommand.h"

#include <optional>

#include "archiver/ComposeArchiverCommand.h"
#include "text/CodePage.h"

namespace {

constexpr int kDictionaryMb = 64;  // -md64m

// The entries as the archiver's line carries them; one the line's code page cannot hold is
// left to the archiver (a best fit would match another name).
std::vector<Text> StoredMasks(const std::vector<StoredEntry>& stored) {
    std::vector<Text> masks;
    for (const StoredEntry& entry : stored)
        if (const std::optional<Text> mask = WideToTextExactly(entry.mask)) masks.push_back(*mask);
    return masks;
}

}  // namespace

int MethodOf(CompressionWay way) {
    switch (way) {
        case CompressionWay::Standard: return 3;
        case CompressionWay::Fastest: return 1;
        case CompressionWay::Store: return 0;
        case CompressionWay::Best: return 5;
    }
    return 3;
}

Text PackingCommand(const PackPlan& plan, const Settings& settings, const Text& dataDir,
                    const std::vector<StoredEntry>& stored) {
    const ArchiverCommandRequest request{
        .archiver = ArchiverIn(dataDir),
        .commentFile = plan.commentCopy,
        .source = plan.source,
        .listFile = plan.listFile,
        .archivePath = plan.temporaryArchive,
        .solid = kRequestYes,
        .method = MethodOf(settings.compression),
        .password = settings.password,
        .dictionaryMb = kDictionaryMb,
        .recurse = kRequestYes,
        .openShared = kRequestYes,
        .linksAsLinks = kRequestYes,
        .volumeSize = settings.volumeSize,
        .recoveryPercent = settings.recoveryPercent,
        .excludeMasks = settings.excludeMasks,
        .testAfterPacking = settings.testAfterPacking ? kRequestYes : kRequestNo,
        .storedMasks = settings.compression == CompressionWay::Store ? std::vector<Text>() : StoredMasks(stored),
    };
    return ComposeArchiverCommand(request);
}
