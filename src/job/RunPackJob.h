#pragma once

// The whole packing job, run once by the process entry: its inputs read (RunInputs.h), the
// Explorer entry matched to the settings, the items packed; the process's exit code
// (RunExitCode.h).
int RunPackJob();
