#include "job/files/OwnTemporaryFile.h"

#include "text/PathText.h"

UniqueTemporaryFile OwnTemporaryFile(const WideText& temporaryPath) {
    // An empty path owns nothing; Data() would hand its null to the string the owner keeps.
    return UniqueTemporaryFile(WidePathForCall(temporaryPath).units);
}
