#pragma once
#include <string>
#include <vector>

#include "job/item/PackOutcome.h"
#include "job/report/Clipboard.h"
#include "job/words/Language.h"
#include "text/Text.h"

// The text to paste into a chat after a run with 复制分享文字=真: for each archive the run
// made, in the run's order, its name (as the log shows it: the first volume's, with the number
// of volumes) on a line, and on the next "解压密码：" and its password when it has one; a blank
// line between archives, CR LF between lines and none after the last. Empty when the run made
// no archive. The words are the run's language's (here Simplified: 解压密码：, 共 3 卷).
//   报告（密码：7KmWx3pQ）.rar
//   解压密码：7KmWx3pQ
//
//   照片.part1.rar（共 3 卷）
//   解压密码：Rt8sYb2n
WideText ShareText(const std::vector<PackOutcome>& outcomes, Language language);

// The log's note when the clipboard did not take the share text ("复制分享文字：…"); empty
// when it did.
std::u8string NotSharedMeaning(ClipboardPut put, Language language);
