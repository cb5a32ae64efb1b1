#pragma once
// What 排除 leaves out of an archive, decided by the program itself: the archiver's own
// masks do not say it exactly (the Windows archiver's "-x*.tmp" also leaves out a folder
// "session.tmp" with everything in it, and a dropped folder "build.tmp" itself; "-x*\Thumbs.db"
// leaves out a folder of that name), so the walk of the item lists what the masks match and
// the archiver is handed those paths exactly.
#include <string_view>
#include <vector>

#include "text/Text.h"

// Whether a mask of 排除 leaves out the entry at `path`: its path as the archive holds it, the
// dropped item's own name first, "\" between levels ("项目\子\a.tmp"). A mask's "\" separates
// levels: a mask that ends in "\" leaves out folders only, any other files only; its levels
// are matched against the entry's last ones, each level as a whole name, case ignored, "*" any
// run of characters within the level and "?" one. So "Thumbs.db" and "*.tmp" leave out such
// files in every folder, "缓存\" every folder 缓存 with all it holds, "子\*.log" the .log files of
// every folder 子. The dropped item itself is never asked about: it is never left out.
bool LeftOutByMasks(std::wstring_view path, bool folder, const std::vector<WideText>& masks);
