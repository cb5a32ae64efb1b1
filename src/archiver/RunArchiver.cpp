#include "archiver/RunArchiver.h"

#include <cstdint>
#include <optional>

#include "archiver/ArchiverProgress.h"
#include "archiver/Interpreter.h"

ConsoleRun RunArchiver(const Text& command, const ArchiverWatch& watch) {
    const bool watched = static_cast<bool>(watch.cancelled);
    const auto stopRequested = [&] {
        if (watch.look) watch.look();
        return watched && watch.cancelled();
    };
    const ConsoleRunnerSettings settings{.platformFamily = GetPlatformFamily(),
                                         .gather = false,
                                         .stopRequested = stopRequested,
                                         .lookEveryMs = watch.look ? kArchiverLookMs : 0,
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
