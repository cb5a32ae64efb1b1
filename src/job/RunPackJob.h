#pragma once

// The whole packing job, run once by the process entry: the data folder chosen and provisioned
// (data/ProvisionedDataDir.h), the run's inputs read (run/RunInputs.h), the Explorer entry matched to the
// settings, the start reported, the items packed (run/PackRunItems.h); the process's exit code
// (run/RunExitCode.h).
int RunPackJob();
