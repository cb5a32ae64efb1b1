#pragma once
// Move-only owners of kernel handles. Files answer INVALID_HANDLE_VALUE on failure,
// processes, threads and pipes answer null, so each kind gets its own invalid value
// and a failed call can never be closed by mistake.
#include <windows.h>

#include <utility>

template <HANDLE (*Invalid)()>
class BasicUniqueHandle {
public:
    BasicUniqueHandle() = default;
    explicit BasicUniqueHandle(HANDLE handle) : handle_(handle) {}
    BasicUniqueHandle(const BasicUniqueHandle&) = delete;
    BasicUniqueHandle& operator=(const BasicUniqueHandle&) = delete;
    BasicUniqueHandle(BasicUniqueHandle&& other) noexcept : handle_(other.release()) {}
    BasicUniqueHandle& operator=(BasicUniqueHandle&& other) noexcept {
        if (this != &other) reset(other.release());
        return *this;
    }
    ~BasicUniqueHandle() { reset(); }

    HANDLE get() const { return handle_; }
    bool valid() const { return handle_ != Invalid() && handle_ != nullptr; }
    explicit operator bool() const { return valid(); }
    HANDLE release() { return std::exchange(handle_, Invalid()); }
    // The one place a handle is closed.
    void reset(HANDLE handle = Invalid()) {
        const HANDLE old = std::exchange(handle_, handle);
        if (old != Invalid() && old != nullptr) CloseHandle(old);
    }
    // For calls that fill a HANDLE out-parameter.
    HANDLE* put() { reset(); return &handle_; }

private:
    HANDLE handle_ = Invalid();
};

inline HANDLE NullHandleValue() { return nullptr; }
inline HANDLE InvalidHandleValue() { return INVALID_HANDLE_VALUE; }

using UniqueHandle = BasicUniqueHandle<NullHandleValue>;         // processes, threads, pipes
using UniqueFileHandle = BasicUniqueHandle<InvalidHandleValue>;  // CreateFile results

// PROCESS_INFORMATION owns two handles; both are closed together.
struct UniqueProcessInformation {
    UniqueHandle process;
    UniqueHandle thread;
    DWORD processId = 0;
    DWORD threadId = 0;

    void Adopt(const PROCESS_INFORMATION& info) {
        process.reset(info.hProcess);
        thread.reset(info.hThread);
        processId = info.dwProcessId;
        threadId = info.dwThreadId;
    }
};
