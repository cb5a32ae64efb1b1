#pragma once
// Calls of COM interface methods by slot number, with no interface declaration compiled
// in. An interface pointer is the address of an object whose first word is the address
// of its method table, an array of method addresses: slot N is the word at byte N x 8.
// Slots 0, 1 and 2 of every interface are QueryInterface, AddRef and Release.
// Nothing here checks its input: the pointer must be a live interface.
#include <cstdint>

// Calls method `slot` of `interfacePointer` with the interface pointer as first argument,
// followed by the values of the pairs in order up to the first pair whose given-flag is 0
// (later pairs are dropped even when given). Answers the method's 32-bit result unchanged.
std::int32_t CallInterfaceMethod(std::uintptr_t interfacePointer, std::int32_t slot,
                                 std::uintptr_t value1 = 0, std::int32_t given1 = 0,
                                 std::uintptr_t value2 = 0, std::int32_t given2 = 0,
                                 std::uintptr_t value3 = 0, std::int32_t given3 = 0,
                                 std::uintptr_t value4 = 0, std::int32_t given4 = 0,
                                 std::uintptr_t value5 = 0, std::int32_t given5 = 0,
                                 std::uintptr_t value6 = 0, std::int32_t given6 = 0,
                                 std::uintptr_t value7 = 0, std::int32_t given7 = 0,
                                 std::uintptr_t value8 = 0, std::int32_t given8 = 0,
                                 std::uintptr_t value9 = 0, std::int32_t given9 = 0,
                                 std::uintptr_t value10 = 0, std::int32_t given10 = 0);

// The address of method `slot` of `interfacePointer`.
std::uintptr_t GetInterfaceMethod(std::uintptr_t interfacePointer, std::int32_t slot);

// Release (slot 2) of the interface; answers the new reference count, which nobody reads.
std::uint32_t ReleaseInterface(std::uintptr_t interfacePointer);

// The address of a variable, as an argument value for a method that fills it.
template <typename T>
std::uintptr_t AddressOf(T& variable) {
    return reinterpret_cast<std::uintptr_t>(&variable);
}
