#pragma once
#include "text/Text.h"

// True when a file or a folder of that name exists: the data folder's files are only
// ever tested for presence.
bool FileExists(const Text& path);
