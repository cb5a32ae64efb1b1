#include "cpuinfo/InterfaceCall.h"

#include <windows.h>

#include <array>

#include "cpuinfo/InvokeWithArguments.h"

std::int32_t CallInterfaceMethod(std::uintptr_t interfacePointer, std::int32_t slot,
                                 std::uintptr_t value1, std::int32_t given1,
                                 std::uintptr_t value2, std::int32_t given2,
                                 std::uintptr_t value3, std::int32_t given3,
                                 std::uintptr_t value4, std::int32_t given4,
                                 std::uintptr_t value5, std::int32_t given5,
                                 std::uintptr_t value6, std::int32_t given6,
                                 std::uintptr_t value7, std::int32_t given7,
                                 std::uintptr_t value8, std::int32_t given8,
                                 std::uintptr_t value9, std::int32_t given9,
                                 std::uintptr_t value10, std::int32_t given10) {
    const std::array<std::uintptr_t, 10> values{value1, value2, value3, value4, value5,
                                                value6, value7, value8, value9, value10};
    const std::array<std::int32_t, 10> givens{given1, given2, given3, given4, given5,
                                              given6, given7, given8, given9, given10};
    std::array<std::uintptr_t, 11> arguments{interfacePointer};
    UINT count = 1;
    for (std::size_t i = 0; i < values.size() && givens[i] != 0; ++i) arguments[count++] = values[i];

    const std::uintptr_t target = GetInterfaceMethod(interfacePointer, slot);
    // COM methods remove nothing of the caller's, so the caller-cleans flag is 0.
    const LRESULT result = CallWindowProcW(InvokeWithArguments, reinterpret_cast<HWND>(target), count,
                                           reinterpret_cast<WPARAM>(arguments.data()), 0);
    return static_cast<std::int32_t>(result);
}

std::uintptr_t GetInterfaceMethod(std::uintptr_t interfacePointer, std::int32_t slot) {
    const auto* table = *reinterpret_cast<const std::uintptr_t* const*>(interfacePointer);
    return table[slot];
}

std::uint32_t ReleaseInterface(std::uintptr_t interfacePointer) {
    using Release = std::uint32_t(STDMETHODCALLTYPE*)(std::uintptr_t);
    return reinterpret_cast<Release>(GetInterfaceMethod(interfacePointer, 2))(interfacePointer);
}
