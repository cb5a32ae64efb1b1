#pragma once
// Move-only owner of one reference to a COM interface held as a plain address, released
// through slot 2 in one place.
#include <cstdint>
#include <utility>

#include "cpuinfo/InterfaceCall.h"

class UniqueInterface {
public:
    UniqueInterface() = default;
    UniqueInterface(const UniqueInterface&) = delete;
    UniqueInterface& operator=(const UniqueInterface&) = delete;
    UniqueInterface(UniqueInterface&& other) noexcept : pointer_(other.release()) {}
    UniqueInterface& operator=(UniqueInterface&& other) noexcept {
        if (this != &other) reset(other.release());
        return *this;
    }
    ~UniqueInterface() { reset(); }

    std::uintptr_t get() const { return pointer_; }
    explicit operator bool() const { return pointer_ != 0; }
    std::uintptr_t release() { return std::exchange(pointer_, 0); }
    void reset(std::uintptr_t pointer = 0) {
        const std::uintptr_t old = std::exchange(pointer_, pointer);
        if (old) ReleaseInterface(old);
    }
    // For calls that fill an interface out-parameter.
    std::uintptr_t* put() { reset(); return &pointer_; }

private:
    std::uintptr_t pointer_ = 0;
};
