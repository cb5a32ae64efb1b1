#pragma once
// The runner's and the readers' bytes as strings, so that a case table writes an output as a
// literal and a failure prints the bytes.
#include <string>

#include "text/Text.h"

inline Bytes BytesOf(const std::string& bytes) { return Bytes{{bytes.begin(), bytes.end()}}; }
inline std::string StringOf(const Bytes& bytes) { return std::string(bytes.data.begin(), bytes.data.end()); }
