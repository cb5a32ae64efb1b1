#pragma once
#include <optional>

#include "text/Text.h"

// The settings file's text, in the encoding it is saved in: a byte-order mark decides;
// without one, valid UTF-8 is UTF-8 (DecodeSavedText), and otherwise the file is code page 936,
// as a Chinese Windows saves "ANSI", on every system. On a system of another code page, a
// file saved there as "ANSI" (Japanese 932, Traditional 950, Korean 949, Western 1252) is
// read in that code page instead when code page 936 finds none of the settings' names in it
// (neither the section 初始化 nor a key), and that code page does. Absent when the file
// cannot be read.
std::optional<WideText> ReadSettingsText(const WideText& settingsPath);

// The same on the file's bytes, as a system of that code page reads them.
WideText DecodeSettingsText(const Bytes& file, unsigned systemCodePage);
