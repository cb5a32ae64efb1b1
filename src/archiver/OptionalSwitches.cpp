#include "archiver/OptionalSwitches.h"

#include <string>

#include "archiver/ArchiverArgument.h"

namespace {

Text ExclusionMask(const Text& mask) {
    if (mask.Bytes().front() == '*') return mask;
    return Text("*\\") + mask;
}

}  // namespace

Text OptionalSwitches(const ArchiverCommandRequest& request) {
    Text switches;
    if (!request.volumeSize.Empty()) switches += Text(" -v") + QuoteArchiverArgument(request.volumeSize);
    if (request.recoveryPercent > 0) switches += Text(" -rr" + std::to_string(request.recoveryPercent) + "%");
    for (const Text& mask : request.excludeMasks)
        if (!mask.Empty()) switches += Text(" -x") + QuoteArchiverArgument(ExclusionMask(mask));
    if (request.testAfterPacking == 1) switches += Text(" -t");
    return switches;
}
