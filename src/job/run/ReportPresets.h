#pragma once
#include "job/run/RunSides.h"
#include "job/settings/SettingsFile.h"
#include "job/words/Language.h"
#include "text/Text.h"

// Tells the user, in the log (初始化's 日志=真), each section of the settings file that is no
// preset and why: one line of the time, the settings file and 预设：未采用 [name]：why. Only a
// start without items (the double-click after editing the file) or one that changed the
// Explorer entries says it, so that the runs of every drop do not repeat it. The words are
// the run's language's; the section's name stays as the file holds it.
void ReportNotPresets(const SettingsFile& file, const WideText& settingsPath, bool startedWithoutItems,
                      bool menuChanged, Language language, LogWriter& log, const RunClock& clock);

// That line, UTF-8 and ending in CR LF.
Bytes NotAPresetLine(const NotAPreset& section, const WideText& time, const WideText& settingsPath, Language language);
