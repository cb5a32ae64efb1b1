#pragma once
// The one algorithm behind all twenty ProcessorInfo getters.
#include <cstdint>

#include "cpuinfo/ProcessorInfo.h"
#include "text/Text.h"

enum class PropertyKind { Integer, Text };

// Only the member of `kind` is meaningful.
struct PropertyValue {
    std::int32_t integer = 0;
    Text text;
};

// Connects `info` (through its own Connect) to root\CIMV2 with the processor query, walks
// up to ten processor objects, reads `propertyName` of the one numbered `instance` (1 when
// `given` is 0), disconnects (through its own Disconnect) and answers the value.
// Connect failing: -1 / empty text, and no Disconnect. No such object, a failed Get or a
// value of another type (a null, or a text where an integer was asked): 0 / empty text.
PropertyValue ReadProcessorProperty(ProcessorInfo& info, const Text& propertyName, PropertyKind kind,
                                    std::int32_t instance, std::int32_t given);
