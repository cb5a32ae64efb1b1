#pragma once
// Room storing: which files of an item cannot shrink, so that the archiver stores them as
// they are instead of spending its time compressing them for nothing.
#include <string_view>

// True for an extension (lower case, without its dot) of a format whose data is compressed
// by the format itself: video, audio, photos and archives. Such files are stored without a
// look at their bytes. Office files and PDF are not here although a sample of them rarely
// shrinks: the solid archive still finds what repeats across several of them (a folder of
// docx, stored, came out 4 % larger).
bool IsAlwaysCompressed(std::wstring_view lowerExtension);
