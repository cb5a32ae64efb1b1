#pragma once
#include <optional>
#include <vector>

#include "job/RunExitCode.h"
#include "job/item/PackOutcome.h"
#include "job/settings/Settings.h"
#include "text/Text.h"

// Packs the item named on the command line into an archive beside it, or with 多项分别压缩=真
// each of several items beside itself, one after another: an item that cannot be packed is
// skipped and the rest go on. Of several items without it, none is packed. With 日志=真 each
// item gets its line in the log once it is done. The packing waits for the session's turn
// (turns/ArchiverTurn.h); a run cancelled while it waits packs nothing. Returns once the last
// archiver has ended, with what the run came to. `arguments` are the command line's, as
// GetArguments gives them. With a refusal every item gets no archive for that reason, and
// none waits for a turn.
RunExitCode PackDroppedItem(const Settings& settings, const std::vector<WideText>& arguments,
                            std::optional<NoArchiveBecause> refused = std::nullopt);
