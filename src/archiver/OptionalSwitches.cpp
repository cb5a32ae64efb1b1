#include "archiver/OptionalSwitches.h"

#include <string>

#include "archiver/ArchiverArgument.h"

WideText OptionalSwitches(const ArchiverCommandRequest& request) {
    WideText switches;
    if (!request.volumeSize.Empty()) switches = switches + WideText{L" -v"} + QuoteArchiverArgument(request.volumeSize);
    if (request.recoveryPercent > 0)
        switches = switches + WideText{L" -rr" + std::to_wstring(request.recoveryPercent) + L"%"};
    if (!request.recoveryVolumes.Empty())
        switches = switches + WideText{L" -rv"} + QuoteArchiverArgument(request.recoveryVolumes);
    if (!request.exclusionList.Empty())
        switches = switches + WideText{L" -scfl -x@"} + QuoteArchiverPath(request.exclusionList);
    if (request.testAfterPacking == 1) switches = switches + WideText{L" -t"};
    return switches;
}
