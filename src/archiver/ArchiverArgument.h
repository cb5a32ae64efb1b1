#pragma once
#include "text/Text.h"

// Writes one argument so that Rar.exe's own command-line splitter gives back exactly
// `value`, and so that cmd.exe, which reads the line first, sees every character that
// means something to it inside double quotes. Plain values are left bare.
WideText QuoteArchiverArgument(const WideText& value);

// The same, always between quotes, as the archiver's paths are written. Only the empty
// value gives a bare pair of quotes, which Rar.exe reads as one literal quote: a name
// that no item has.
WideText QuoteArchiverPath(const WideText& value);
