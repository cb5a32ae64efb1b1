#pragma once
// Properties of the machine's processors, read from the WMI class Win32_Processor.
//
// Every getter is a whole transaction: it connects to WMI, walks the processor objects,
// reads one property of the wanted object and disconnects, so nothing is cached and the
// object holds no interface between calls. Use:
//
//     ProcessorInfoPtr info = MakeProcessorInfo();
//     const std::int32_t count = info->GetNumberOfLogicalProcessors(0, 0);
//
// Getters take an optional instance number (counting the processor objects from 1) and
// its given-flag; not given means the first object. They answer -1 / the empty text when
// WMI cannot be reached, 0 / the empty text when no object with that number was read or
// the property was not there to read.
//
// The virtual operations sit in a fixed slot order, 0 to 23, so the object's method table
// has the same shape as the COM interfaces it talks to; the destructor comes after them.
// Each getter calls the object's own Connect and Disconnect through that table.
#include <cstdint>
#include <memory>

#include "text/Text.h"

class ProcessorInfo;

// Calls Destroy, then frees the object.
struct ProcessorInfoDeleter {
    void operator()(ProcessorInfo* info) const;
};
using ProcessorInfoPtr = std::unique_ptr<ProcessorInfo, ProcessorInfoDeleter>;

class ProcessorInfo {
public:
    ProcessorInfo() = default;
    ProcessorInfo(const ProcessorInfo&) = delete;
    ProcessorInfo& operator=(const ProcessorInfo&) = delete;

    virtual void Destroy();                     // slot 0: does nothing; releases no interface
    virtual ProcessorInfoPtr Copy() const;      // slot 1: equal fields, no reference added
    // Slot 2: initialises COM (multithreaded), sets process security once per object,
    // creates the WMI locator, connects to `nameSpace` and runs the WQL `query`. True when
    // the enumerator is stored; false after ending COM use again.
    virtual bool Connect(const Text& nameSpace, const Text& query);
    // Slot 3: releases locator, enumerator and services and ends COM use. Only after a
    // Connect that answered true.
    virtual void Disconnect();

    // Slots 4 to 23.
    virtual std::int32_t GetAddressWidth(std::int32_t instance, std::int32_t given);
    virtual std::int32_t GetArchitecture(std::int32_t instance, std::int32_t given);
    virtual std::int32_t GetCpuStatus(std::int32_t instance, std::int32_t given);
    virtual std::int32_t GetCurrentClockSpeed(std::int32_t instance, std::int32_t given);
    virtual std::int32_t GetCurrentVoltage(std::int32_t instance, std::int32_t given);
    virtual std::int32_t GetDataWidth(std::int32_t instance, std::int32_t given);
    virtual Text GetDescription(std::int32_t instance, std::int32_t given);
    virtual Text GetDeviceID(std::int32_t instance, std::int32_t given);
    virtual std::int32_t GetL2CacheSize(std::int32_t instance, std::int32_t given);
    virtual std::int32_t GetL3CacheSize(std::int32_t instance, std::int32_t given);
    virtual std::int32_t GetLoadPercentage(std::int32_t instance, std::int32_t given);
    virtual Text GetManufacturer(std::int32_t instance, std::int32_t given);
    virtual std::int32_t GetMaxClockSpeed(std::int32_t instance, std::int32_t given);
    virtual Text GetName(std::int32_t instance, std::int32_t given);
    virtual Text GetName2(std::int32_t instance, std::int32_t given);
    virtual std::int32_t GetNumberOfCores(std::int32_t instance, std::int32_t given);
    virtual std::int32_t GetNumberOfLogicalProcessors(std::int32_t instance, std::int32_t given);
    virtual Text GetProcessorId(std::int32_t instance, std::int32_t given);
    virtual std::int32_t GetProcessorType(std::int32_t instance, std::int32_t given);
    virtual std::int32_t GetRevision(std::int32_t instance, std::int32_t given);

    // Last, so that it takes no slot of the table above; a derived object is destroyed whole.
    virtual ~ProcessorInfo() = default;

    // Interfaces are held as plain addresses: Copy duplicates them without a reference,
    // Disconnect is the one place they are released, and the next Connect overwrites them.
    std::int32_t securityInitialised = 0;  // 1 once Connect has called CoInitializeSecurity
    std::uintptr_t locator = 0;            // IWbemLocator
    std::uintptr_t services = 0;           // IWbemServices
    std::uintptr_t enumerator = 0;         // IEnumWbemClassObject of the last query
};

// A new object with every field 0.
ProcessorInfoPtr MakeProcessorInfo();
