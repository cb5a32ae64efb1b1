#pragma once
#include <vector>

#include "job/run/RunInputs.h"
#include "job/run/RunSides.h"
#include "text/Text.h"

// Every line of the settings file that does nothing is said once per run: in the log (with
// 日志=真, one line of the time, the settings file and the remark), and as the notice's notes,
// which it returns; then the values the run's settings ignore, which each item's line of the
// log names already. The words are the run's language's.
std::vector<WideText> ReportRemarks(const RunInputs& inputs, LogWriter& log, const RunClock& clock);
