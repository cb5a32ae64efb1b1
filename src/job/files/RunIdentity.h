#pragma once
// What names one run of the program among all runs that may write into a folder: other
// sessions of this machine and other machines write into shared folders too, and a process
// id is given out again once its process has ended. The id and the process's start time
// together name one process for good.
#include <cstdint>
#include <string>

struct RunIdentity {
    std::wstring machine;       // the computer's name
    std::uint32_t session = 0;  // the logon session the process runs in
    std::uint32_t process = 0;  // its process id
    std::uint64_t started = 0;  // its creation time, in the system's 100 ns units
};

// This process's identity.
RunIdentity ThisRun();

// True only when the run is provably over: it ran on this machine in this session, and no
// process of that id and start time runs now. A run of another machine or session, or one
// whose process cannot be asked, counts as running.
bool RunEnded(const RunIdentity& run);
