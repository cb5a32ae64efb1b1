#include <windows.h>

#include "job/RunPackJob.h"

// No console, no window: the whole program is the packing job, and its exit code tells a
// script what came of it.
int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) { ExitProcess(static_cast<UINT>(RunPackJob())); }
