#pragma once
// Move-only owner of a block allocated on the process heap by someone else (Wine's
// wine_get_unix_file_name hands its result over this way): released with HeapFree on
// GetProcessHeap() in one place.
#include <windows.h>

#include <utility>

template <typename T>
class UniqueHeapBlock {
public:
    UniqueHeapBlock() = default;
    explicit UniqueHeapBlock(T* block) : block_(block) {}
    UniqueHeapBlock(const UniqueHeapBlock&) = delete;
    UniqueHeapBlock& operator=(const UniqueHeapBlock&) = delete;
    UniqueHeapBlock(UniqueHeapBlock&& other) noexcept : block_(std::exchange(other.block_, nullptr)) {}
    UniqueHeapBlock& operator=(UniqueHeapBlock&& other) noexcept {
        if (this != &other) reset(std::exchange(other.block_, nullptr));
        return *this;
    }
    ~UniqueHeapBlock() { reset(); }

    T* get() const { return block_; }
    void reset(T* block = nullptr) {
        T* old = std::exchange(block_, block);
        if (old) HeapFree(GetProcessHeap(), 0, old);
    }

private:
    T* block_ = nullptr;
};
