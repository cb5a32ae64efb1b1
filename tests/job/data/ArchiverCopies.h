#pragma once
// Copies of the bridge that stand in for the Rar.exe of other WinRAR builds: the program
// judges an installed Rar.exe by its header's machine and its version resource alone, so a
// copy with those fields changed is, to it, a 32-bit or an old Rar.exe.
#include <cstdint>
#include <optional>
#include <string>

#include "text/Text.h"

inline constexpr std::uint16_t kMachineI386 = 0x014C;
inline constexpr std::uint16_t kMachineArmThumb = 0x01C4;

struct ArchiverCopy {
    std::optional<std::uint16_t> machine;  // the COFF header's machine; absent: as built (x64)
    std::optional<unsigned> major;         // the file version's major number; absent: as built
};

// Writes the bridge, changed as told, to path; false when it cannot.
bool WriteArchiverCopy(const WideText& path, const ArchiverCopy& copy);
