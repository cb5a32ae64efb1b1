#pragma once
#include "text/Text.h"

// Where the archive of an item goes: folder + stem + ".rar", the stem as the name's pattern
// makes it (NameFormat.h).
WideText ArchivePathFor(const WideText& folder, const WideText& stem);

// The n-th name to try for that archive when the earlier ones are taken, the way Windows
// names a second copy: n = 1 is the path itself, n = 2 puts "(2)" before ".rar", and so on.
WideText NumberedArchivePath(const WideText& archivePath, unsigned n);

