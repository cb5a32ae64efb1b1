// What the processor count costs packer.exe: the WMI query it makes before it starts the
// archiver (COM start, WMI connection, "Select * From Win32_Processor", disconnection),
// timed inside a fresh process as packer.exe makes it, and once more in the same process,
// where the libraries are loaded and the COM services already run.
// Prints one line: count=N first_s=... first_cpu_s=... second_s=... second_cpu_s=...
#include <windows.h>

#include <cstdio>

#include "../OwnTimes.h"

#include "archiver/LogicalProcessors.h"

namespace {

struct Timed {
    int count = 0;
    double wall = 0;
    double processor = 0;
};

Timed TimeOneQuery() {
    const double processorBefore = OwnProcessorSeconds();
    const double start = WallSeconds();
    Timed timed;
    timed.count = CountLogicalProcessors();
    timed.wall = WallSeconds() - start;
    timed.processor = OwnProcessorSeconds() - processorBefore;
    return timed;
}

}  // namespace

int main() {
    const Timed first = TimeOneQuery();
    const Timed second = TimeOneQuery();
    std::printf("count=%d first_s=%.6f first_cpu_s=%.3f second_s=%.6f second_cpu_s=%.3f\n", first.count, first.wall,
                first.processor, second.wall, second.processor);
    return 0;
}
