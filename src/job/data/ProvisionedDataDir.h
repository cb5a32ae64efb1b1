#pragma once
// Room data: the program's path, the data folder, where it is, and the files the program writes
// there when missing; which archiver a run uses.
#include <cstdint>
#include <optional>
#include <span>

#include "job/data/ArchiverPayload.h"
#include "text/Text.h"

// The data folder of this run, chosen once at its start and provisioned (ProvisionDataDir:
// each file written only when it is missing). Everything the program keeps there (settings,
// comment, archiver, log and its lock file) lives in the one chosen.
// - Beside the executable, programFolder + "\data\", whenever it holds its files once provisioned:
//   a complete folder there is used as it is, also when it cannot be written (its files are
//   only read), and a missing one is made there.
// - Otherwise the per-user folder (PerUserDataDir), made and filled by the same rules: the
//   program's folder could not be written (Program Files without administrator rights, a
//   read-only share, a write-protected stick), so nothing is left there either.
// - When no per-user folder is known (PerUserDataDir), the folder beside the executable
//   stays the data folder, incomplete as it is; items then get no archive, for want of the
//   archiver there.
WideText ProvisionedDataDir(const WideText& programFolder,
                            std::span<const std::uint8_t> archiverPayload = ArchiverPayload());

// The per-user data folder, "%APPDATA%\packer\data\". APPDATA is read from the process
// environment, where Windows puts it for every user process (and a caller can point a run at
// a folder of its own); when it is not set, or holds no full path, the shell's roaming
// application-data folder stands in. The folder is named as it is, whatever characters it
// holds (C:\Users\김민수\...): every path the program hands on is UTF-16. Absent when no
// folder is known.
std::optional<WideText> PerUserDataDir();
