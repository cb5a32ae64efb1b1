#pragma once
#include <cstdint>
#include <span>

#include "job/data/ArchiverPayload.h"
#include "job/files/WriteNewFile.h"
#include "text/Text.h"

// Makes sure the data folder dataDir (ending with a backslash) holds the settings file, the
// comment file and Rar.exe (archiverPayload's bytes): creates the folder when it is missing,
// then tests each file in that order and writes its default content only when it is missing.
// A file that exists is never looked into or rewritten, so the user's edits last, and a
// complete folder is only ever read. True when every file is there afterwards; a failure
// only leaves a file missing.
// An empty payload (a build without the archiver resource) writes no Rar.exe at all: an
// empty Rar.exe would stand as existing and never be replaced by a build that has one.
bool ProvisionDataDir(const WideText& dataDir, WriteFileCall writeFile = WriteFile,
                      std::span<const std::uint8_t> archiverPayload = ArchiverPayload());

// Creates the folder (its last level only) unless something of that name exists.
void CreateMissingFolder(const WideText& folder);

