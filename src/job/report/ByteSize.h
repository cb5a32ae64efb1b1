#pragma once
#include <cstdint>
#include <string>

#include "job/words/Language.h"

// A size as the user reads it, with one decimal, k = 1024 as in 分卷大小: "512 字节", "1.5 KB",
// "2.0 MB", "3.4 GB". Cut, never rounded up: a disk said to hold "1.9 MB" holds no less.
std::u8string ByteSizeWords(std::uint64_t bytes, Language language);
