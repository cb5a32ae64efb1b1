#pragma once
// Room files: the job's own file work, a new file written whole, a file read whole, the tag of a run.
#include <windows.h>

#include <cstdint>
#include <span>

#include "text/Text.h"

// WriteFile's shape: the writers take the call as a parameter so that a test can make a
// write fail halfway, as a full disk does.
using WriteFileCall = BOOL(WINAPI*)(HANDLE, LPCVOID, DWORD, LPDWORD, LPOVERLAPPED);

// What a file written whole is for: one the job keeps (the data folder's files, the log), or
// one a run removes once the archiver has read it (the comment copy), which the
// system may then keep in memory rather than write to the disk.
enum class FileLife { Kept, Temporary };

// The one writer of the job's files: makes a file of that name, which must not exist yet, and
// puts the bytes into it in one write. Answers the system's error, or 0 once every byte is
// written. On a full disk the file is made and the write then fails: what was made goes again,
// as it has no owner yet.
DWORD WriteFileWhole(const WideText& path, std::span<const std::uint8_t> bytes, FileLife life,
                     WriteFileCall writeFile = WriteFile);

// Puts a missing file in place whole or not at all. The bytes go to a temporary file
// (WriteFileWhole) beside path (named after path, this process and this attempt), which is
// renamed to path only when complete and only while no file of that name exists: a file
// that another instance has put there meanwhile is kept, and this attempt loses. The
// temporary file never outlives the call.
// True only when this call's bytes now stand under path.
bool WriteNewFile(const WideText& path, std::span<const std::uint8_t> bytes, WriteFileCall writeFile = WriteFile);

// The same for a file that may exist: the complete temporary file is renamed over it in one
// step, so a reader finds either the old bytes or the new ones, never a mix or nothing. A
// failed write leaves the old file as it was.
bool ReplaceWholeFile(const WideText& path, std::span<const std::uint8_t> bytes, WriteFileCall writeFile = WriteFile);
