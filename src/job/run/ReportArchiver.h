#pragma once
#include "job/data/ChooseArchiver.h"
#include "job/run/RunSides.h"
#include "job/settings/Settings.h"
#include "job/words/Language.h"
#include "text/Text.h"

// A start without items (the double-click that is the first thing a new user does) of a
// build that carries no archiver tells at once that it has none to pack with: the reason a
// run's item would get (找不到压缩程序：请安装 WinRAR，…, or why the installed one is not used)
// in a notification, whatever 进度提示 says, and with 日志=真 in a line of the log. A build
// that carries its archiver, and a start with items (whose outcomes say it), say nothing here.
void ReportNoArchiver(const ChosenArchiver& archiver, const Settings& settings, bool startedWithoutItems,
                      Language language, LogWriter& log, RunIcon& icon);
