#pragma once
// Texts of code page 936 turned into the values COM calls take.
#include <windows.h>

#include "text/Text.h"
#include "win/UniqueBstr.h"

// SysAllocString of the text's UTF-16 form; the null BSTR for the empty text.
UniqueBstr TextToBstr(const Text& text);
// The identifier that CLSIDFromString / IIDFromString read from the text; their result is
// not examined, so a text they cannot read gives whatever they left in a zeroed GUID.
GUID ClsidFromText(const Text& text);
GUID IidFromText(const Text& text);
