#pragma once
// One archive file (or one volume of a set) read block by block from its start to its end.
#include <cstdint>
#include <functional>
#include <optional>

#include "job/publish/HeaderKey.h"
#include "job/publish/RarBlocks.h"
#include "text/Text.h"

// Where one block lies in the file.
struct BlockPlace {
    std::uint64_t type = 0;
    std::uint64_t start = 0;       // its header's first byte (with encrypted headers, the initial value's)
    std::uint64_t dataStart = 0;   // the first byte after its header: its data area's, if it has one
    std::uint64_t end = 0;         // the first byte after its data area
};

// What a walk that reached the end of the archive read: whether it is a volume, its number,
// and whether another volume follows.
struct WalkedArchive {
    MainFields main;
    bool moreVolumes = false;
};

// Reads the file from its signature on, every header in order: with a password (not empty)
// the archive encryption header in the clear first and every header after it decrypted with
// the key it names (derived into `key`, or taken from it when it was derived for the same salt
// and count); then the main archive header, any blocks, and the end of archive. Every header's
// CRC32 must be right and every data area within the file, and the end block must end at the
// end of the file, or be followed only by zero bytes when another volume follows (the
// archiver fills a volume up to its size). Absent when anything of that fails: the file is
// cut, damaged, not an archive, or not locked as asked (encrypted headers without a password,
// or none with one). `seen` is told of each block read.
std::optional<WalkedArchive> WalkArchive(const WideText& path, const Bytes& password, HeaderKey& key,
                                         const std::function<void(const BlockPlace&)>& seen = {});
