#pragma once
#include <cstddef>
#include <vector>

#include "text/Text.h"

// The switches that make the archiver store files without compressing them (" -msmp4;jpg;*."),
// from a list of extensions, "*." and exact names, most worth first, in at most `room`
// characters of the interpreter's line (each "%" counted as the line will hold it once it
// is protected from the interpreter). A value of -ms counts only up to its 1,023rd character
// (the Windows archiver drops the rest without a word), so a long list is split over several
// -ms switches, which add up. An entry that no longer fits is left out, and those after it
// are still tried: a file left out is compressed as usual, which costs time, never content.
// Each value is quoted as the archiver's other values are, so no entry can end its switch.
WideText StoredSwitches(const std::vector<WideText>& masks, std::size_t room);

// The characters a text takes on the interpreter's line: a "%" becomes "%%cd:~,%" there.
std::size_t LengthOnInterpreterLine(const WideText& text);
