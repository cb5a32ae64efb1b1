#pragma once
// The helper programs of tools/ as built for the tests, as Windows paths.
#include "support/Process.h"

// The Wine bridge that stands in for Rar.exe and runs the Linux archiver.
inline Text RarBridgePath() { return BuildPath("tools\\rarbridge.exe"); }
// The recording stand-in for Rar.exe (see support/Recorded.h).
inline Text RarRecorderPath() { return BuildPath("tools\\rarrecorder.exe"); }
