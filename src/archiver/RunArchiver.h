#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "archiver/RunConsoleCommand.h"
#include "text/Text.h"

// What a run that shows its progress asks of the archiver's run: the percentages as the
// archiver tells them (ArchiverProgress.h), and whether the user has cancelled (asked after
// every message dispatched). A run that leaves both empty is not watched. Any run may look
// at what the archiver does meanwhile: `look` is called kArchiverFirstLookMs after the start,
// and then each time as long after its last call as that call answered (in milliseconds),
// whether the archiver writes or not; a look that falls due while output is read comes then.
struct ArchiverWatch {
    std::function<void(int percent)> percent;
    std::function<bool()> cancelled;
    std::function<std::uint32_t()> look;
};

// How the archiver's run ended, and the full paths its output named outside its progress
// (NamedFiles.h): after an end with 6, among them are the files it could not open. Its
// output is not kept.
struct ArchiverRun {
    // The archiver's exit code, through the interpreter; absent when nothing could be
    // started, or for a cancelled run.
    std::optional<std::uint32_t> exitCode;
    bool cancelled = false;  // the watch's cancel ended it
    std::vector<WideText> namedFiles;
};

// Soon enough to see how fast the archiver writes before a small disk is full.
inline constexpr std::uint32_t kArchiverFirstLookMs = 50;

// The one entry the item packing runs the archiver by: its command line (ComposeArchiverCommand)
// through the interpreter in a hidden console, to its end. Its output is read as it comes and
// not kept (but for the paths it names outside its progress), however much the archiver
// writes; the command ends with this process, however that ends
// (ConsoleRunnerSettings::endWithCaller). Watched, the output is read for the percentage,
// and a cancel ends the archiver and everything it started before the run returns, cancelled
// and without an exit code.
ArchiverRun RunArchiver(const WideText& command, const ArchiverWatch& watch = {});
