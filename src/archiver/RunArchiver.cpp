#include "archiver/RunArchiver.h"

#include <cstdint>
#include <optional>

#include "archiver/ArchiverProgress.h"
#include "archiver/Interpreter.h"
#include "archiver/NamedFiles.h"

ArchiverRun RunArchiver(const WideText& command, const ArchiverWatch& watch) {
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
    NamedFiles named;
    const auto handler = [&](const Text& chunk) -> std::int32_t {
        named.Read(chunk);
        if (!watched) return 0;
        const std::optional<int> percent = progress.Read(chunk);
        if (percent && watch.percent) watch.percent(*percent);
        return 0;
    };
    // The handler never stops the reading: only a cancel does.
    const ConsoleRun console = RunConsoleCommandWith(settings, command, handler, 1);
    return ArchiverRun{.exitCode = console.exitCode, .cancelled = console.stopped, .namedFiles = named.Paths()};
}
