#include "job/packing/PackingCommand.h"

#include "archiver/ComposeArchiverCommand.h"

namespace {
constexpr int kMethodNormal = 3;      // -m3
constexpr int kDictionaryMb = 64;     // -md64m
}  // namespace

Text PackingCommand(const PackPlan& plan, const PackSettings& settings, const PackOptions& options,
                    const Text& dataDir) {
    const ArchiverCommandRequest request{
        .archiver = ArchiverIn(dataDir),
        .commentFile = plan.commentCopy,
        .source = plan.source,
        .listFile = plan.listFile,
        .archivePath = plan.temporaryArchive,
        .solid = kRequestYes,
        .method = kMethodNormal,
        .password = settings.Password,
        .dictionaryMb = kDictionaryMb,
        .recurse = kRequestYes,
        .openShared = kRequestYes,
        .volumeSize = options.volumeSize,
        .recoveryPercent = options.recoveryPercent,
        .excludeMasks = options.excludeMasks,
        .testAfterPacking = options.testAfterPacking ? kRequestYes : kRequestNo,
    };
    return ComposeArchiverCommand(request);
}
