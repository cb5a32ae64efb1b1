#include "archiver/RunArchiver.h"

#include <windows.h>

#include <cstdint>
#include <optional>

#include "archiver/ArchiverProgress.h"
#include "archiver/Interpreter.h"
#include "archiver/NamedFiles.h"

ArchiverRun RunArchiver(const WideText& command, const ArchiverWatch& watch) {
    const bool watched = static_cast<bool>(watch.cancelled);
    // The runner asks after every block and message too: the look comes only when it is due.
    ULONGLONG due = GetTickCount64() + kArchiverFirstLookMs;
    const auto stopRequested = [&] {
        if (const ULONGLONG now = GetTickCount64(); watch.look && now >= due) due = now + watch.look();
        return watched && watch.cancelled();
    };
    const auto lookAgainMs = [&] {
        const ULONGLONG now = GetTickCount64();
        return static_cast<std::uint32_t>(due > now ? due - now : 0);
    };
    const ConsoleRunnerSettings settings{.platformFamily = GetPlatformFamily(),
                                         .gather = false,
                                         .stopRequested = stopRequested,
                                         .lookEveryMs = watch.look ? kArchiverFirstLookMs : 0,
                                         .lookAgainMs = lookAgainMs,
                                         .endOnStop = watched,
                                         .endWithCaller = true};
    ArchiverProgress progress;
    NamedFiles named;
    const auto handler = [&](const Bytes& chunk) -> std::int32_t {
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
