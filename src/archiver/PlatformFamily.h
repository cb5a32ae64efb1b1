#pragma once
#include <cstdint>

// The Windows platform family the program runs on, from GetVersionExA's dwPlatformId:
// 1 Win32s, 2 Windows 95/98/Me, 3 NT; 0 when the call fails or names another platform.
std::int32_t GetPlatformFamily();
