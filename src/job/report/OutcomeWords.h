#pragma once
#include <optional>
#include <string>

#include "job/item/PackOutcome.h"
#include "job/words/Language.h"
#include "text/Text.h"

// What became of one item, in plain words (UTF-8) of the run's language, the same in the log
// and the notification: 完成, 完成，但有文件未能读取, or 未压缩：and why. Each reason and exit
// code reaches its word's id through a switch. A damaged archive after a test the settings
// asked for means a failed test.
Bytes OutcomeWords(const PackOutcome& outcome, bool testAfterPacking, Language language);

// Why the item got no archive: the words after 未压缩：, the file the reason is about (if any)
// shown as `shownFile` says, or whole without one.
Bytes NoArchiveWords(const PackOutcome& outcome, bool testAfterPacking, Language language,
                     const std::optional<std::wstring>& shownFile = std::nullopt);
