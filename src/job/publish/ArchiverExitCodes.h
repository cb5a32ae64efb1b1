#pragma once
#include <cstdint>

// The archiver's exit codes after which its archive is kept: 0, and 1 (a warning: some
// files could not be read, the rest are packed; the archiver's own tools keep such archives).
inline bool ArchiverKeepsArchive(std::uint32_t exitCode) { return exitCode == 0 || exitCode == 1; }
