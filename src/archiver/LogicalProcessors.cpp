#include "archiver/LogicalProcessors.h"

#include "cpuinfo/ProcessorInfo.h"

int CountLogicalProcessors() {
    // One object for this one question: it holds WMI only inside the getter call.
    const ProcessorInfoPtr info = MakeProcessorInfo();
    return info->GetNumberOfLogicalProcessors(0, 0);
}
