#pragma once
// Move-only owner of a block the system allocated with LocalAlloc (CommandLineToArgvW,
// FormatMessage): released with LocalFree in one place.
#include <windows.h>

#include <utility>

template <typename T>
class UniqueLocal {
public:
    UniqueLocal() = default;
    explicit UniqueLocal(T* block) : block_(block) {}
    UniqueLocal(const UniqueLocal&) = delete;
    UniqueLocal& operator=(const UniqueLocal&) = delete;
    UniqueLocal(UniqueLocal&& other) noexcept : block_(std::exchange(other.block_, nullptr)) {}
    UniqueLocal& operator=(UniqueLocal&& other) noexcept {
        if (this != &other) reset(std::exchange(other.block_, nullptr));
        return *this;
    }
    ~UniqueLocal() { reset(); }

    T* get() const { return block_; }
    void reset(T* block = nullptr) {
        T* old = std::exchange(block_, block);
        if (old) LocalFree(old);
    }

private:
    T* block_ = nullptr;
};
