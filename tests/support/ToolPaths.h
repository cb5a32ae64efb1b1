#pragma once
// The helper programs of tools/ as built for the tests, as Windows paths.
#include "support/Process.h"

// The Wine bridge that stands in for Rar.exe and runs the Linux archiver.
inline WideText RarBridgePath() { return BuildPath(L"tools\\rarbridge.exe"); }
// The recording stand-in for Rar.exe (see support/Recorded.h).
inline WideText RarRecorderPath() { return BuildPath(L"tools\\rarrecorder.exe"); }
