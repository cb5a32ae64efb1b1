// The archiver's run as the item packing makes it, on the test child: watched, the
// percentages the output tells reach the watch, and a cancel ends the command at once.
#include <windows.h>

#include <gtest/gtest.h>

#include <vector>

#include "TestChild.h"
#include "archiver/RunArchiver.h"

namespace {

// "\b\b\b\b 42%" then "\b\b\b\b100%", as the archiver rewrites its percentage field; the
// "50%" of a name between them is no percentage.
TEST(RunArchiver, WatchedRunReportsThePercentagesItsOutputTells) {
    std::vector<int> seen;
    ArchiverWatch watch;
    watch.percent = [&](int percent) { seen.push_back(percent); };
    watch.cancelled = [] { return false; };

    const ArchiverRun run =
        RunArchiver(TestChild({L"hex:0808080820343225", L"sleep:300", L"hex:2035302520", L"sleep:300", L"hex:0808080831303025"}),
                    watch);

    EXPECT_EQ(run.exitCode, 0u);
    EXPECT_FALSE(run.cancelled);
    EXPECT_EQ(seen, (std::vector<int>{42, 100}));
}

// An unwatched run reads nothing for progress: the watch's percent alone is no watch.
TEST(RunArchiver, UnwatchedRunRunsToItsEnd) {
    int calls = 0;
    ArchiverWatch watch;
    watch.percent = [&](int) { ++calls; };

    const ArchiverRun run = RunArchiver(TestChild({L"hex:0808080820343225", L"exit:1"}), watch);

    EXPECT_EQ(run.exitCode, 1u);
    EXPECT_EQ(calls, 0);
}

TEST(RunArchiver, CancelEndsTheCommandAndTellsNoExitCode) {
    ArchiverWatch watch;
    watch.cancelled = [] { return true; };

    const DWORD start = GetTickCount();
    const ArchiverRun run = RunArchiver(TestChild({L"fill:3", L"sleep:20000"}), watch);

    EXPECT_LT(GetTickCount() - start, 10000u);
    EXPECT_TRUE(run.cancelled);
    EXPECT_EQ(run.exitCode, std::nullopt);
}

}  // namespace
