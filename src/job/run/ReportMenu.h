#pragma once
#include "job/menu/ExplorerMenu.h"
#include "job/run/RunSides.h"
#include "job/settings/Settings.h"
#include "job/words/Language.h"
#include "text/Text.h"

// Tells the user, in the log (日志=真), why this copy has no entry in Explorer's menu as
// 右键菜单=真 asks: one line of the time, the program, and 右键菜单：未加入：and why (its path
// holds a "%"), or 右键菜单：出错：and that the entries could not all be read or written (the
// next start tries again). A start without items (the double-click that turns the entry on)
// also shows a refusal in a notification with 进度提示=真, as a run's outcome is shown. A
// start that made the entries match says nothing. The words are the run's language's.
void ReportMenuChange(MenuChange change, const Settings& settings, Language language, const WideText& program,
                      bool startedWithoutItems, LogWriter& log, RunIcon& icon, const RunClock& clock);

// That line, UTF-8 and ending in CR LF; empty for a change that needs no word.
Bytes MenuLogLine(MenuChange change, const WideText& time, const WideText& program, Language language);
