#include "archiver/ArchiverThreads.h"

#include <windows.h>

#include <algorithm>

namespace {
constexpr int kMaxArchiverThreads = 64;
}

int ArchiverThreadCount(int logicalProcessors) {
    int count = logicalProcessors;
    if (count <= 0) count = static_cast<int>(GetActiveProcessorCount(ALL_PROCESSOR_GROUPS));
    return std::clamp(count, 1, kMaxArchiverThreads);
}
