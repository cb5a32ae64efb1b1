#include "cpuinfo/ProcessorInfo.h"

#include "cpuinfo/ReadProcessorProperty.h"

// The twenty getters differ only in the property of Win32_Processor they read and in the
// kind of its value; this table, in slot order (4 to 23), is all that tells them apart.
// GetName2 reads "Name" as GetName does.
#define PACKER_PROCESSOR_GETTERS(INTEGER, TEXT)                                                  \
    INTEGER(GetAddressWidth, "AddressWidth") INTEGER(GetArchitecture, "Architecture")             \
    INTEGER(GetCpuStatus, "CpuStatus") INTEGER(GetCurrentClockSpeed, "CurrentClockSpeed")         \
    INTEGER(GetCurrentVoltage, "CurrentVoltage") INTEGER(GetDataWidth, "DataWidth")               \
    TEXT(GetDescription, "Description") TEXT(GetDeviceID, "DeviceID")                             \
    INTEGER(GetL2CacheSize, "L2CacheSize") INTEGER(GetL3CacheSize, "L3CacheSize")                 \
    INTEGER(GetLoadPercentage, "LoadPercentage") TEXT(GetManufacturer, "Manufacturer")            \
    INTEGER(GetMaxClockSpeed, "MaxClockSpeed") TEXT(GetName, "Name") TEXT(GetName2, "Name")       \
    INTEGER(GetNumberOfCores, "NumberOfCores")                                                    \
    INTEGER(GetNumberOfLogicalProcessors, "NumberOfLogicalProcessors")                            \
    TEXT(GetProcessorId, "ProcessorId") INTEGER(GetProcessorType, "ProcessorType")                \
    INTEGER(GetRevision, "Revision")

#define PACKER_INTEGER_GETTER(getter, property)                                                   \
    std::int32_t ProcessorInfo::getter(std::int32_t instance, std::int32_t given) {               \
        return ReadProcessorProperty(*this, Text(property), PropertyKind::Integer, instance, given).integer; \
    }
#define PACKER_TEXT_GETTER(getter, property)                                                      \
    Text ProcessorInfo::getter(std::int32_t instance, std::int32_t given) {                       \
        return ReadProcessorProperty(*this, Text(property), PropertyKind::Text, instance, given).text; \
    }

PACKER_PROCESSOR_GETTERS(PACKER_INTEGER_GETTER, PACKER_TEXT_GETTER)
