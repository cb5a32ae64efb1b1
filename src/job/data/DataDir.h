#pragma once
// Room data: the data folder, where it is, and the files the program writes there when missing.
#include "text/Text.h"

// The data folder of the run, always ending with a backslash: RunDir() + "\data\", or the
// per-user one when the program's folder cannot hold it (ChooseDataDir.h). The program's one
// piece of global state: set once at the start of the job, read by the later steps,
// released by the exit clean-up.
extern WideText DataDir;
