#pragma once
#include "text/Text.h"

// The system's own words for an error code (GetLastError's), in the language of the user's
// Windows, without the line end the system puts after them; empty when it has none.
WideText SystemErrorText(unsigned long error);
