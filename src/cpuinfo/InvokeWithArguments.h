#pragma once
// The argument-pushing routine behind every late-bound interface call. It has the shape
// of a window procedure because it is entered only through CallWindowProcW:
//   window  = the routine to call,
//   message = the number of arguments (0 to 11),
//   wParam  = the address of the first of them (an array of std::uintptr_t),
//   lParam  = the caller-cleans flag.
// A window message is a 32-bit UINT and cannot carry an address on x64, hence the count
// travels there and the array in wParam. x64 has one calling convention in which the
// caller always removes the arguments, so the caller-cleans flag changes nothing.
#include <windows.h>

// Calls `window` with `message` pointer-sized arguments and answers the 32-bit value it
// returns, sign-extended. A count that reads as negative calls it with no argument; a
// count above 11 calls nothing and answers E_INVALIDARG.
LRESULT CALLBACK InvokeWithArguments(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
