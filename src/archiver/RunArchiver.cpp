#include "archiver/RunArchiver.h"

#include <cstdint>
#include <optional>

#include "archiver/ArchiverProgress.h"
#include "archiver/Interpreter.h"

ConsoleRun RunArchiver(const Text& command, const ArchiverWatch& watch) {
    const bool watched = static_cast<bool>(watch.cancelled);
    const ConsoleRunnerSettings settings{.platformFamily = GetPlatformFamily(),
                                         .gather = false,
                                         .stopRequested = watch.cancelled,
                                         .endOnStop = watched,
                                         .endWithCaller = true};
    ArchiverProgress progress;
    const auto handler = [&](const Text& chunk) -> std::int32_t {
        if (!watched) return 0;
        const std::optional<int> percent = progress.Read(chunk);
        if (percent && watch.percent) watch.percent(*percent);
        return 0;
    };
    return RunConsoleCommandWith(settings, command, handler, 1);
}
