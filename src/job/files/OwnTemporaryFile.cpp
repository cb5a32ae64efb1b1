#include "job/files/OwnTemporaryFile.h"

#include "text/PathText.h"

UniqueTemporaryFile OwnTemporaryFile(const WideText& temporaryPath) {
    return UniqueTemporaryFile(WidePathForCall(temporaryPath).Data());
}
