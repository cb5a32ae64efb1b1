#pragma once
// One overlapped read at a time from a handle opened with FILE_FLAG_OVERLAPPED, into a
// block of its own, with an event that a wait can include.
#include <windows.h>

#include <array>
#include <cstddef>

#include "win/UniqueHandle.h"

enum class ReadState {
    Done,     // bytes are in Data() (perhaps none)
    Pending,  // Event() is signalled when the read has finished
    Ended,    // nothing more to read: a broken pipe, a cancelled read or any other failure
};

// Neither copied nor moved: the system writes into the block and the OVERLAPPED at their
// addresses until the read has finished, so the destructor cancels a read in flight and
// waits until the system has let go of both.
template <std::size_t Capacity>
class OverlappedRead {
public:
    // `file` must outlive this object.
    explicit OverlappedRead(HANDLE file)
        : file_(file), event_(CreateEventW(nullptr, TRUE, FALSE, nullptr)) {}
    OverlappedRead(const OverlappedRead&) = delete;
    OverlappedRead& operator=(const OverlappedRead&) = delete;
    ~OverlappedRead() { Cancel(); }

    // False when the event could not be made: no read can be started.
    bool Ready() const { return event_.valid(); }
    HANDLE Event() const { return event_.get(); }
    const char* Data() const { return block_.data(); }
    DWORD Count() const { return count_; }

    // Starts the next read; there must be none in flight. A read that finds bytes waiting
    // is Done at once.
    ReadState Start() {
        count_ = 0;
        if (!Ready()) return ReadState::Ended;
        overlapped_ = {};
        overlapped_.hEvent = event_.get();
        if (ReadFile(file_, block_.data(), static_cast<DWORD>(Capacity), nullptr, &overlapped_))
            return Result(FALSE);
        if (GetLastError() != ERROR_IO_PENDING) return ReadState::Ended;
        pending_ = true;
        return ReadState::Pending;
    }

    // After Event() was signalled: the read's result.
    ReadState Finish() { return Result(FALSE); }

    // Ends a read in flight without waiting for new bytes. Bytes the read had taken before
    // the cancel came are not lost: the answer is then Done.
    ReadState Cancel() {
        if (!pending_) return ReadState::Ended;
        CancelIoEx(file_, &overlapped_);
        return Result(TRUE);
    }

private:
    ReadState Result(BOOL wait) {
        DWORD count = 0;
        if (!GetOverlappedResult(file_, &overlapped_, &count, wait)) {
            if (GetLastError() == ERROR_IO_INCOMPLETE) return ReadState::Pending;
            pending_ = false;
            return ReadState::Ended;
        }
        pending_ = false;
        count_ = count;
        return ReadState::Done;
    }

    HANDLE file_;
    UniqueHandle event_;
    OVERLAPPED overlapped_{};
    std::array<char, Capacity> block_{};
    DWORD count_ = 0;
    bool pending_ = false;
};
