#pragma once
#include "text/Text.h"

// True when a file or a folder of that name exists. Many of the job's files are only ever
// tested for presence: the data folder's, the archiver, the copy's identity.
// Any path, also one longer than the plain calls take.
bool FileExists(const WideText& path);
