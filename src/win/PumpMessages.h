#pragma once

// One pass over the calling thread's message queue: dispatches every waiting message and
// stops at an empty queue or at WM_QUIT, which stays queued for whoever owns the loop.
void PumpMessages();
