#include "cpuinfo/ComText.h"

#include <objbase.h>

#include "text/CodePage.h"

UniqueBstr TextToBstr(const Text& text) {
    return UniqueBstr(SysAllocString(TextToWide(text).Data()));
}

GUID ClsidFromText(const Text& text) {
    GUID id{};
    CLSIDFromString(TextToWide(text).Data(), &id);
    return id;
}

GUID IidFromText(const Text& text) {
    GUID id{};
    IIDFromString(TextToWide(text).Data(), &id);
    return id;
}
