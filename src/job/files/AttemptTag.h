#pragma once
#include "text/Text.h"

// "<process id>-<performance counter>" in hex, ASCII only: part of the name of a file that is
// written under a temporary name first. The process id tells instances apart, the counter
// tells one instance's attempts apart, so no two writers ever share such a name. The
// temporary names' grammar (TemporaryNames.h) reads a tag of exactly this form.
WideText AttemptTag();
