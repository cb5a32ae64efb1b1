#pragma once
#include "job/menu/ExplorerMenu.h"
#include "job/settings/Settings.h"
#include "text/Text.h"

// Tells the user, in the log (日志=真), why this copy has no entry in Explorer's menu although
// 右键菜单=真 asks for one: one line of the time, the program, and 右键菜单：未加入：and why.
// A start without items (the double-click that turns the entry on) also shows it in a
// notification with 进度提示=真, as a run's outcome is shown. A start that made the entries
// match says nothing.
void ReportMenuChange(MenuChange change, const Settings& settings, const WideText& program, const WideText& dataDir,
                      bool startedWithoutItems);

// That line, UTF-8 and ending in CR LF; empty for a change that needs no word.
Bytes MenuLogLine(MenuChange change, const Text& time, const WideText& program);
