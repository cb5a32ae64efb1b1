#include "job/RunPackJob.h"

void RunPackJob() {}
void ReleaseDataDir() {}
