#include "support/SmallFileSystem.h"

#include <optional>
#include <vector>

#include "unixrun/RunUnixProgram.h"
#include "unixrun/WinePath.h"

namespace {
bool Run(std::vector<std::string> command) {
    UnixProgramRun run;
    run.command = std::move(command);
    run.timeoutMs = 30000;
    return RunUnixProgram(run).exitCode == 0;
}
}  // namespace

SmallFileSystem::SmallFileSystem(const WideText& folder, std::size_t bytes) {
    const std::optional<std::string> path = UnixPathOf(folder.units);
    if (!path || !Run({"/bin/mount", "-t", "tmpfs", "-o", "size=" + std::to_string(bytes), "tmpfs", *path})) return;
    mountPoint_ = *path;
}

SmallFileSystem::~SmallFileSystem() {
    if (Mounted()) Run({"/bin/umount", mountPoint_});
}
