#include "cpuinfo/InvokeWithArguments.h"

#include <cstdint>

namespace {

using Word = std::uintptr_t;

// On x64 every integer or pointer argument travels in the same register or stack slot,
// whatever its declared type, so a target of any such signature is called exactly by
// casting it to one taking Words. The result is read as 32 bits: HRESULT and ULONG are
// 32-bit, and the upper half of RAX is undefined after such a routine.
template <typename... Args>
std::int32_t CallWith(HWND target, Args... args) {
    using Routine = std::int32_t (*)(Args...);
    return reinterpret_cast<Routine>(target)(args...);
}

}  // namespace

LRESULT CALLBACK InvokeWithArguments(HWND window, UINT message, WPARAM wParam, LPARAM) {
    const Word* a = reinterpret_cast<const Word*>(wParam);
    const auto count = static_cast<std::int32_t>(message);
    if (count <= 0) return CallWith(window);
    switch (count) {
        case 1: return CallWith(window, a[0]);
        case 2: return CallWith(window, a[0], a[1]);
        case 3: return CallWith(window, a[0], a[1], a[2]);
        case 4: return CallWith(window, a[0], a[1], a[2], a[3]);
        case 5: return CallWith(window, a[0], a[1], a[2], a[3], a[4]);
        case 6: return CallWith(window, a[0], a[1], a[2], a[3], a[4], a[5]);
        case 7: return CallWith(window, a[0], a[1], a[2], a[3], a[4], a[5], a[6]);
        case 8: return CallWith(window, a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7]);
        case 9: return CallWith(window, a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[8]);
        case 10: return CallWith(window, a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[8], a[9]);
        case 11:
            return CallWith(window, a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[8], a[9], a[10]);
        default: return static_cast<std::int32_t>(E_INVALIDARG);
    }
}
