#pragma once
#include "text/Text.h"
#include "win/UniqueTemporaryFile.h"

// The owner that removes a file of the run (a temporary archive, the comment copy, a list
// file, a file written under a temporary name) unless it has been handed on (release).
UniqueTemporaryFile OwnTemporaryFile(const WideText& temporaryPath);
