#pragma once
#include "job/menu/ExplorerMenu.h"
#include "job/settings/Settings.h"
#include "text/Text.h"

// Tells the user, in the log (日志=真), why this copy has no entry in Explorer's menu although
// 右键菜单=真 asks for one: one line of the time, the program, and 右键菜单：未加入：and why.
// A start that made the entries match writes nothing.
void ReportMenuChange(MenuChange change, const Settings& settings, const WideText& program, const WideText& dataDir);

// That line, UTF-8 and ending in CR LF; empty for a change that needs no word.
Bytes MenuLogLine(MenuChange change, const Text& time, const WideText& program);
