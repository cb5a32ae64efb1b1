#pragma once
// The archive the recording stand-in writes: a small RAR 5 archive, whole, as the archiver
// would write it (or one volume of a set), so that the program publishes it as it publishes a
// real one; with a password its headers are encrypted as -hp encrypts them. Written from the
// format's documentation ("RAR 5.0 archive format"), with no code shared with the program's
// reader, so that a test of the two together shows the reader follows the format, not itself.
#include <string>

// Volume `number` (from 1) of `count`; count 0 makes an archive in one piece. The password
// (empty for none) is taken as the archiver takes it: its first 127 units, as UTF-8.
std::string RecordedArchive(const std::wstring& password, unsigned number, unsigned count);

// The headers up to and into the data area of the archive's file, but no more: what an
// archiver ended while it packs leaves.
std::string StartOfRecordedArchive(const std::wstring& password);
