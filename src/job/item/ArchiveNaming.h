#pragma once
// The archive is named after the dropped item and lies beside it: these derive the item's
// name from its path (its folder is ParentFolder, text/PathText.h), through the platform's
// wide calls, so that every name is named alike, whether code page 936 holds it or not (an
// item it holds is fed in as its UTF-16 path, which it converts back to exactly). None of
// them keeps state or reports an error: a failure gives the empty text. Whether the item is
// a folder is IsDirectory (files/IsDirectory.h).
#include "text/Text.h"

// The folder's display title with an extension the shell left out put back. When the
// platform gives no title, the last component of the path stands in for it.
WideText FolderTitle(const WideText& path);
// The last extension of the last component with its dot (".gz" of "a.tar.gz"), or empty.
WideText PathExtension(const WideText& path);
// The last component less its last extension; the whole component where nothing would be
// left before that dot (".gitignore"); empty when the component ends in a backslash.
WideText FileNameWithoutExtension(const WideText& path);
