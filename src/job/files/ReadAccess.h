#pragma once
#include "text/Text.h"

// What opening a file to read it, as the archiver opens the files it packs, comes to now.
enum class ReadAccess {
    Opens,    // it opens (or it is a folder, which the archiver does not open to read)
    Gone,     // no file of that name any more
    Held,     // another program holds it open without sharing reads
    Refused,  // it is there but will not open (no permission, a link to nothing, ...)
};

// Opens the file for reading, sharing reads and writes as the archiver does with -dh, and
// closes it again at once; error gets the system's error code of a file that does not open
// (0 for one that does).
ReadAccess ReadAccessOf(const WideText& path, unsigned long& error);
