#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "text/Text.h"

// Reads the archiver's percentage done from its output as it arrives. While it packs, the
// archiver rewrites a four-character field in place: backspaces, then the percentage right
// aligned with a percent sign (" 42%", "100%"); the Windows and Linux builds alike, whatever
// the language of the words around it. Only that shape counts, so a "50%" in a file name
// is not taken for progress. A field cut between two chunks is read once both are in. The
// field is ASCII, and no byte of a code page 936 character is a backspace, so the output is
// read as the bytes it is, whatever the words around the field are encoded in.
class ArchiverProgress {
public:
    // The last percentage the chunk completes, if any.
    std::optional<int> Read(const Bytes& chunk);

private:
    std::vector<std::uint8_t> pending_;  // a backspace and the start of a field, when a chunk ended in one
};
