#include "support/BoundFolder.h"

#include <optional>

#include "support/Gbk.h"
#include "support/UnixProcesses.h"
#include "unixrun/WinePath.h"

BoundFolder::BoundFolder(const Text& folder, const Text& place) {
    const std::optional<std::string> source = UnixPathOf(WideOfGbk(folder));
    const std::optional<std::string> target = UnixPathOf(WideOfGbk(place));
    if (!source || !target || !RunUnixCommand({"/bin/mount", "--bind", *source, *target})) return;
    mountPoint_ = *target;
}

BoundFolder::~BoundFolder() {
    if (Mounted()) RunUnixCommand({"/bin/umount", mountPoint_});
}
