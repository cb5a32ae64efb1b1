#include "archiver/OptionalSwitches.h"

#include <string>

#include "archiver/ArchiverArgument.h"

namespace {

WideText ExclusionMask(const WideText& mask) {
    if (mask.units.front() == L'*') return mask;
    return WideText{L"*\\"} + mask;
}

}  // namespace

WideText OptionalSwitches(const ArchiverCommandRequest& request) {
    WideText switches;
    if (!request.volumeSize.Empty()) switches = switches + WideText{L" -v"} + QuoteArchiverArgument(request.volumeSize);
    if (request.recoveryPercent > 0)
        switches = switches + WideText{L" -rr" + std::to_wstring(request.recoveryPercent) + L"%"};
    if (!request.recoveryVolumes.Empty())
        switches = switches + WideText{L" -rv"} + QuoteArchiverArgument(request.recoveryVolumes);
    for (const WideText& mask : request.excludeMasks)
        if (!mask.Empty()) switches = switches + WideText{L" -x"} + QuoteArchiverArgument(ExclusionMask(mask));
    if (request.testAfterPacking == 1) switches = switches + WideText{L" -t"};
    return switches;
}
