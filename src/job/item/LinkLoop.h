#pragma once
#include "text/Text.h"

// Whether packing the item would walk without end: a folder below it that is, by identity,
// one of the folders above it on the way there (FileIdentity.h). The archiver stores
// symbolic links and junctions as links (-ol) and does not walk into them, so they cannot
// loop, and the walk here does not enter them either. What it finds is a loop the archiver
// would follow: a folder the system itself resolves to another one above it, which shows as
// a plain folder with no link attribute (a link a file server resolves itself; a bind mount
// under Wine). The Windows archiver walks such a loop until its memory is gone. A file is
// no folder, and loops nowhere.
bool HoldsLinkLoop(const WideText& item);
