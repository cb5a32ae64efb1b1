#pragma once
#include <cstddef>

#include "text/Text.h"

// The log stays under this size: 1 MB.
inline constexpr std::size_t kLogLimitBytes = 1024 * 1024;

// The log's new content: the UTF-8 byte-order mark (so that every version of Notepad reads
// it as UTF-8, not as code page 936), the old log's lines less its mark, and line at the
// end; the oldest whole lines are dropped until the whole is under limitBytes. A line that
// alone would not fit is kept alone.
Bytes LogWithLine(const Bytes& log, const Bytes& line, std::size_t limitBytes = kLogLimitBytes);

// Adds line to the log file at logPath (created when missing): the new content goes to a
// temporary file that is renamed over the log (ReplaceWholeFile), so the log is always
// whole, old or new. Instances that log at the same moment take turns on a lock file beside
// the log, "<log>.lock", which each holds only while it reads and replaces the log: the
// system deletes it when its holder closes it or ends, however that happens. An instance
// waits at most 30 seconds for its turn. True when the line was added.
bool AppendToLog(const WideText& logPath, const Bytes& line, std::size_t limitBytes = kLogLimitBytes);
