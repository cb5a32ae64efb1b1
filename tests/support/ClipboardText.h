#pragma once
// The clipboard as a program of the Wine session reads it back: for the runs that put their
// share text there.
#include <windows.h>

#include <optional>
#include <string>

// Opens the clipboard for the window (or none), trying for a moment while another program
// has it open.
bool OpenClipboardOf(HWND window);

// The clipboard's Unicode text; absent when it holds none.
std::optional<std::wstring> ClipboardText();
