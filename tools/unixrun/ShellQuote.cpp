#include "unixrun/ShellQuote.h"

std::string QuoteForSh(std::string_view bytes) {
    std::string quoted = "'";
    for (const char c : bytes) {
        if (c == '\'')
            quoted += "'\\''";
        else
            quoted += c;
    }
    quoted += '\'';
    return quoted;
}
