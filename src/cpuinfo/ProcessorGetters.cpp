#include "cpuinfo/ProcessorInfo.h"

#include "cpuinfo/ReadProcessorProperty.h"

// Each getter reads one property of Win32_Processor; they differ only in its name and kind.

namespace {

std::int32_t Integer(ProcessorInfo& info, const char* property, std::int32_t instance, std::int32_t given) {
    return ReadProcessorProperty(info, Text(property), PropertyKind::Integer, instance, given).integer;
}

Text String(ProcessorInfo& info, const char* property, std::int32_t instance, std::int32_t given) {
    return ReadProcessorProperty(info, Text(property), PropertyKind::Text, instance, given).text;
}

}  // namespace

std::int32_t ProcessorInfo::GetAddressWidth(std::int32_t instance, std::int32_t given) {
    return Integer(*this, "AddressWidth", instance, given);
}

std::int32_t ProcessorInfo::GetArchitecture(std::int32_t instance, std::int32_t given) {
    return Integer(*this, "Architecture", instance, given);
}

std::int32_t ProcessorInfo::GetCpuStatus(std::int32_t instance, std::int32_t given) {
    return Integer(*this, "CpuStatus", instance, given);
}

std::int32_t ProcessorInfo::GetCurrentClockSpeed(std::int32_t instance, std::int32_t given) {
    return Integer(*this, "CurrentClockSpeed", instance, given);
}

std::int32_t ProcessorInfo::GetCurrentVoltage(std::int32_t instance, std::int32_t given) {
    return Integer(*this, "CurrentVoltage", instance, given);
}

std::int32_t ProcessorInfo::GetDataWidth(std::int32_t instance, std::int32_t given) {
    return Integer(*this, "DataWidth", instance, given);
}

Text ProcessorInfo::GetDescription(std::int32_t instance, std::int32_t given) {
    return String(*this, "Description", instance, given);
}

Text ProcessorInfo::GetDeviceID(std::int32_t instance, std::int32_t given) {
    return String(*this, "DeviceID", instance, given);
}

std::int32_t ProcessorInfo::GetL2CacheSize(std::int32_t instance, std::int32_t given) {
    return Integer(*this, "L2CacheSize", instance, given);
}

std::int32_t ProcessorInfo::GetL3CacheSize(std::int32_t instance, std::int32_t given) {
    return Integer(*this, "L3CacheSize", instance, given);
}

std::int32_t ProcessorInfo::GetLoadPercentage(std::int32_t instance, std::int32_t given) {
    return Integer(*this, "LoadPercentage", instance, given);
}

Text ProcessorInfo::GetManufacturer(std::int32_t instance, std::int32_t given) {
    return String(*this, "Manufacturer", instance, given);
}

std::int32_t ProcessorInfo::GetMaxClockSpeed(std::int32_t instance, std::int32_t given) {
    return Integer(*this, "MaxClockSpeed", instance, given);
}

Text ProcessorInfo::GetName(std::int32_t instance, std::int32_t given) {
    return String(*this, "Name", instance, given);
}

Text ProcessorInfo::GetName2(std::int32_t instance, std::int32_t given) {
    return String(*this, "Name", instance, given);
}

std::int32_t ProcessorInfo::GetNumberOfCores(std::int32_t instance, std::int32_t given) {
    return Integer(*this, "NumberOfCores", instance, given);
}

std::int32_t ProcessorInfo::GetNumberOfLogicalProcessors(std::int32_t instance, std::int32_t given) {
    return Integer(*this, "NumberOfLogicalProcessors", instance, given);
}

Text ProcessorInfo::GetProcessorId(std::int32_t instance, std::int32_t given) {
    return String(*this, "ProcessorId", instance, given);
}

std::int32_t ProcessorInfo::GetProcessorType(std::int32_t instance, std::int32_t given) {
    return Integer(*this, "ProcessorType", instance, given);
}

std::int32_t ProcessorInfo::GetRevision(std::int32_t instance, std::int32_t given) {
    return Integer(*this, "Revision", instance, given);
}
