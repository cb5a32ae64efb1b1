#include "job/report/Clipboard.h"

#include <windows.h>

#include <cstring>

#include "win/OpenedClipboard.h"
#include "win/UniqueBlock.h"
#include "win/UniqueWindow.h"

namespace {

constexpr int kTries = 20;
constexpr DWORD kRetryMs = 50;

OpenedClipboard OpenWithRetries(HWND owner) {
    for (int attempt = 1;; ++attempt) {
        OpenedClipboard clipboard(OpenClipboard(owner) != FALSE);
        if (clipboard || attempt == kTries) return clipboard;
        Sleep(kRetryMs);
    }
}

}  // namespace

ClipboardPut PutOnClipboard(const WideText& text) {
    const std::size_t bytes = (text.units.size() + 1) * sizeof(wchar_t);
    UniqueGlobal block(GlobalAlloc(GMEM_MOVEABLE, bytes));
    if (!block) return ClipboardPut::Failed;
    void* const units = GlobalLock(block.get());
    if (!units) return ClipboardPut::Failed;
    std::memcpy(units, text.CStr(), bytes);
    GlobalUnlock(block.get());
    // The clipboard is given to a window of its own: opened for none, EmptyClipboard leaves
    // it without an owner, which the system's documentation says SetClipboardData then
    // refuses. A message-only window is no window the user sees; the text stays on the
    // clipboard when it is gone.
    const UniqueWindow owner(
        CreateWindowExW(0, L"STATIC", nullptr, 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr));
    const OpenedClipboard clipboard = OpenWithRetries(owner.get());
    if (!clipboard) return ClipboardPut::Busy;
    if (!EmptyClipboard() || !SetClipboardData(CF_UNICODETEXT, block.get())) return ClipboardPut::Failed;
    // The clipboard owns the block now.
    block.release();
    return ClipboardPut::Put;
}
