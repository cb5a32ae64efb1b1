#include "win/PumpMessages.h"

#include <windows.h>

void PumpMessages() {
    MSG message;
    // Peek first without removing, so a WM_QUIT at the head is left for the real loop.
    while (PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE) && message.message != WM_QUIT) {
        if (GetMessageW(&message, nullptr, 0, 0) <= 0) break;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}
