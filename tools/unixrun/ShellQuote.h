#pragma once
// Quoting for /bin/sh: inside single quotes every byte is literal except the single
// quote itself, which has to close the quotes, appear escaped and reopen them.
#include <string>
#include <string_view>

// 'bytes' for sh, so that it reaches the program as exactly one argument.
std::string QuoteForSh(std::string_view bytes);
