#pragma once
// Room run: one process's run: its inputs, the reports of its start, the loop over its items
// and the sides it takes them by, its exit code.
#include <optional>
#include <vector>

#include "job/item/PackOutcome.h"
#include "job/item/RunItem.h"
#include "job/run/RunExitCode.h"
#include "job/run/RunSides.h"
#include "job/settings/Settings.h"
#include "job/words/Language.h"

// Packs the run's items (RunItem.h), each into an archive beside it: the item named on the
// command line, or with 多项分别压缩=真 each of several items, one after another: an item that
// cannot be packed is skipped and the rest go on; with 子项分别压缩=真 a dropped folder's
// children are each such an item (item/ChildItems.h). Of several items without 多项分别压缩,
// none is packed. With 多项合并压缩=真 several items (a selection's too) are one item, one
// archive named after the first one's folder (item/MergedItems.h), whatever 多项分别压缩 and
// 子项分别压缩 say: with either of them and 日志=真 the log says so once. With 日志=真 each item
// gets its line in the log once it is done; with 进度提示=真 the icon shows the progress, offers
// 取消 (and 全部取消 while other runs wait) and at the end the notice. The packing waits for the
// session's turn; what each item comes to before any packing is decided as the items are made
// (item/ItemFates.h), so that the loop only packs or records. A run cancelled while it waits
// packs nothing, and a cancel ends the run: the items after it are not packed either. Returns
// once the last archiver has ended, with what the run came to. A run refused before it packs
// (a preset the settings file lacks, no password the settings file says) gives each item that
// outcome, and waits for no turn. A run that leaves an item without its archive shows its
// notice also without 进度提示 (not with 失败提示=假), an icon that is there only for the
// notice. The notes (what the settings file holds that does nothing) end the notice.
// Everything it says, in the log, the icon and the share text, is in `language`, the run's. A
// selection (the items Explorer dropped on an entry's drop target) packs each of its items, as
// the entry's command used to in one run per item: here one run, one icon, one notice and one
// share text for them all.
RunExitCode PackRunItems(const std::vector<RunItem>& arguments, const Settings& settings, Language language,
                         const RunSides& sides, const std::optional<PackOutcome>& refused = std::nullopt,
                         const std::vector<WideText>& notes = {}, bool selection = false);
