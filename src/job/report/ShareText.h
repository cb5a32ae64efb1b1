#pragma once
#include <vector>

#include "job/item/PackOutcome.h"
#include "job/report/ProgressTexts.h"
#include "job/settings/Settings.h"
#include "text/Text.h"

// The text to paste into a chat after a run with 复制分享文字=真: for each archive the run
// made, in the run's order, its name (as the log shows it: the first volume's, with the number
// of volumes) on a line, and on the next "解压密码：" and its password when it has one; a blank
// line between archives, CR LF between lines and none after the last. Empty when the run made
// no archive.
//   报告（密码：7KmWx3pQ）.rar
//   解压密码：7KmWx3pQ
//
//   照片.part1.rar（共 3 卷）
//   解压密码：Rt8sYb2n
WideText ShareText(const std::vector<PackOutcome>& outcomes);

// With 复制分享文字=真, puts the share text of the run's items on the clipboard once its last
// archive is made (PutOnClipboard), before the notice shows; a run that made none leaves the
// clipboard as it is. When the
// clipboard does not take it, the log says so (with 日志=真, in data\日志.txt of dataDir, which
// ends in a backslash); the run's outcome stays what it is.
void ShareOnClipboard(const std::vector<FinishedItem>& items, const Settings& settings, const WideText& dataDir);
