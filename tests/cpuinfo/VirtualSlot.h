#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>

// The method-table slot of a virtual member function, or -1 for a non-virtual one. In the
// Itanium C++ ABI, which g++ follows for Windows targets too, a pointer to a virtual member
// holds 1 + the byte offset of its slot.
template <typename MemberFunction>
std::ptrdiff_t VirtualSlot(MemberFunction member) {
    struct {
        std::uintptr_t pointer;
        std::ptrdiff_t adjustment;
    } raw;
    static_assert(sizeof raw == sizeof member);
    std::memcpy(&raw, &member, sizeof raw);
    if ((raw.pointer & 1) == 0) return -1;
    return static_cast<std::ptrdiff_t>((raw.pointer - 1) / sizeof(void*));
}
