#pragma once
#include "text/Text.h"

// What came of putting a text on the clipboard.
enum class ClipboardPut {
    Put,     // the clipboard holds the text, and only it
    Busy,    // another program kept the clipboard open for the whole second tried
    Failed,  // the clipboard was open to this program but did not take the text
};

// Puts the text on the clipboard as Unicode text (CF_UNICODETEXT), in place of whatever it
// held. The clipboard keeps it after the program ends. Another program may hold the
// clipboard open for a moment (a clipboard manager reading what changed): the program tries
// again for about a second before it gives up.
ClipboardPut PutOnClipboard(const WideText& text);
