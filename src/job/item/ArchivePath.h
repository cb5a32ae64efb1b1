#pragma once
#include "text/Text.h"

// Where the archive of an item goes: folder + stem + ".rar", the stem as the name's pattern
// makes it (NameFormat.h).
WideText ArchivePathFor(const WideText& folder, const WideText& stem);

// The n-th name to try for that archive when the earlier ones are taken, the way Windows
// names a second copy: n = 1 is the path itself, n = 2 puts "(2)" before ".rar", and so on.
WideText NumberedArchivePath(const WideText& archivePath, unsigned n);

// The name of one volume of that archive: ".part" and the volume's number, exactly as the
// archiver wrote it ("1", or "01" in a set of ten or more), go before ".rar":
// "Report（密码：38wf）(2).part1.rar".
WideText VolumePath(const WideText& archivePath, const Text& volumeNumber);
