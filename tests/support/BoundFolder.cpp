#include "support/BoundFolder.h"

#include <optional>

#include "support/UnixProcesses.h"
#include "unixrun/WinePath.h"

BoundFolder::BoundFolder(const WideText& folder, const WideText& place) {
    const std::optional<std::string> source = UnixPathOf(folder.units);
    const std::optional<std::string> target = UnixPathOf(place.units);
    if (!source || !target || !RunUnixCommand({"/bin/mount", "--bind", *source, *target})) return;
    mountPoint_ = *target;
}

BoundFolder::~BoundFolder() {
    if (Mounted()) RunUnixCommand({"/bin/umount", mountPoint_});
}
