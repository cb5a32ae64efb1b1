#include "job/packing/PackingCommand.h"

#include "archiver/ComposeArchiverCommand.h"

namespace {

constexpr int kDictionaryMb = 64;  // -md64m

// The entries as the archiver's line carries them: every one, whatever characters it holds.
std::vector<WideText> StoredMasks(const std::vector<StoredEntry>& stored) {
    std::vector<WideText> masks;
    for (const StoredEntry& entry : stored) masks.push_back(entry.mask);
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

WideText PackingCommand(const PackPlan& plan, const PackingInputs& inputs, const StoringDecision& decision,
                        bool listed) {
    const Settings& settings = inputs.settings;
    const ArchiverCommandRequest request{
        .archiver = inputs.archiver.path,
        .commentFile = plan.commentCopyPath,
        .source = plan.source,
        .sources = listed ? std::vector<WideText>() : plan.sources,
        .itemList = listed ? plan.itemListPath : WideText(),
        .archivePath = plan.temporaryArchivePath,
        .solid = kRequestYes,
        .method = MethodOf(settings.compression),
        .password = plan.password,
        .threads = inputs.logicalProcessors,
        .dictionaryMb = kDictionaryMb,
        .recurse = kRequestYes,
        .openShared = kRequestYes,
        .linksAsLinks = kRequestYes,
        .volumeSize = settings.volumeSize,
        .recoveryPercent = settings.recoveryPercent,
        .recoveryVolumes = settings.recoveryVolumes,
        .exclusionList = decision.leftOut.empty() ? WideText() : plan.exclusionListPath,
        .testAfterPacking = settings.testAfterPacking ? kRequestYes : kRequestNo,
        .storedMasks = settings.compression == CompressionWay::Store ? std::vector<WideText>() : StoredMasks(decision.stored),
    };
    return ComposeArchiverCommand(request);
}
