#include "job/packing/PackingCommand.h"

#include "archiver/ComposeArchiverCommand.h"

namespace {
constexpr int kMethodNormal = 3;      // -m3
constexpr int kDictionaryMb = 64;     // -md64m
}  // namespace

Text PackingCommand(const PackPlan& plan, const Settings& settings, const Text& dataDir) {
    const ArchiverCommandRequest request{
        .archiver = ArchiverIn(dataDir),
        .commentFile = plan.commentCopy,
        .source = plan.source,
        .listFile = plan.listFile,
        .archivePath = plan.temporaryArchive,
        .solid = kRequestYes,
        .method = kMethodNormal,
        .password = settings.password,
        .dictionaryMb = kDictionaryMb,
        .recurse = kRequestYes,
        .openShared = kRequestYes,
        .linksAsLinks = kRequestYes,
        .volumeSize = settings.volumeSize,
        .recoveryPercent = settings.recoveryPercent,
        .excludeMasks = settings.excludeMasks,
        .testAfterPacking = settings.testAfterPacking ? kRequestYes : kRequestNo,
    };
    return ComposeArchiverCommand(request);
}
