#pragma once

// The whole packing job, run once by the process entry.
void RunPackJob();
// The exit clean-up: releases the program-wide data folder path.
void ReleaseDataDir();
