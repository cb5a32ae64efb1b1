#pragma once

// The archiver accepts 1 to 64 threads and refuses the whole command otherwise, so a count
// that WMI could not give (-1, 0) falls back to the processors Windows reports, and a larger
// machine is capped.
int ArchiverThreadCount(int logicalProcessors);
