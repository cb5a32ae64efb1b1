#pragma once
#include "text/Text.h"

// True only when the attribute word is exactly FILE_ATTRIBUTE_DIRECTORY: a folder with any
// further attribute (hidden, read-only, archive...) is named like a file.
bool IsDirectory(const WideText& path);
