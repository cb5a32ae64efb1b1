#include "support/ReadOnlyFolder.h"

#include <optional>
#include <string>
#include <vector>

#include "support/UnixProcesses.h"
#include "unixrun/WinePath.h"

ReadOnlyFolder::ReadOnlyFolder(const WideText& folder) {
    const std::optional<std::string> path = UnixPathOf(folder.units);
    if (!path || !RunUnixCommand({"/bin/mount", "--bind", *path, *path})) return;
    // A bind mount takes the read-only flag only when remounted.
    if (!RunUnixCommand({"/bin/mount", "-o", "remount,bind,ro", *path, *path})) {
        RunUnixCommand({"/bin/umount", *path});
        return;
    }
    mountPoint_ = *path;
}

ReadOnlyFolder::~ReadOnlyFolder() {
    if (Mounted()) RunUnixCommand({"/bin/umount", mountPoint_});
}
