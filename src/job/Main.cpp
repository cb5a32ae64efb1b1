#include <windows.h>

#include "job/RunPackJob.h"

// No console, no window: the whole program is the packing job, and its exit code is 0
// whatever the job managed to do.
int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    RunPackJob();
    ReleaseDataDir();
    ExitProcess(0);
}
