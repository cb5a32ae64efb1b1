#pragma once
#include "text/Text.h"

// The data folder beside the executable, RunDir() + "\data\", always ending with a
// backslash. The program's one piece of global state: set once at the start of the job,
// read by the later steps, released by the exit clean-up.
extern Text DataDir;
