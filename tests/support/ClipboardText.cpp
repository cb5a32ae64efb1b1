/*
 * Reads the clipboard's text, retrying the open for about two seconds (100 tries, 20 ms apart).
 * After OpenClipboardOf succeeds its caller has to close the clipboard, as ClipboardText does once
 * the text is copied.
 */
#include "support/ClipboardText.h"

namespace {

constexpr int kOpenTries = 100;
constexpr DWORD kOpenRetryMs = 20;

}  // namespace

bool OpenClipboardOf(HWND window) {
    for (int i = 0; i < kOpenTries; ++i, Sleep(kOpenRetryMs))
        if (OpenClipboard(window)) return true;
    return false;
}

std::optional<std::wstring> ClipboardText() {
    if (!OpenClipboardOf(nullptr)) return std::nullopt;
    std::optional<std::wstring> text;
    if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
        if (const auto* units = static_cast<const wchar_t*>(GlobalLock(data))) {
            text = std::wstring(units);
            GlobalUnlock(data);
        }
    }
    CloseClipboard();
    return text;
}
