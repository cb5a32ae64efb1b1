#pragma once
// Times a benchmark program takes of itself, inside Wine: its own processor time, which Wine
// does report (for other processes it does not), and the wall clock.
#include <windows.h>

inline double Seconds(const FILETIME& time) {  // FILETIME counts 100 ns
    return static_cast<double>((static_cast<unsigned long long>(time.dwHighDateTime) << 32) | time.dwLowDateTime) / 1e7;
}

inline double OwnProcessorSeconds() {
    FILETIME creation, exit, kernel, user;
    GetProcessTimes(GetCurrentProcess(), &creation, &exit, &kernel, &user);
    return Seconds(user) + Seconds(kernel);
}

inline double WallSeconds() {
    LARGE_INTEGER now, frequency;
    QueryPerformanceCounter(&now);
    QueryPerformanceFrequency(&frequency);
    return static_cast<double>(now.QuadPart) / static_cast<double>(frequency.QuadPart);
}
