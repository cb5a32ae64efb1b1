#pragma once
#include <optional>
#include <vector>

#include "job/item/PackOutcome.h"
#include "job/item/RunItem.h"
#include "job/settings/Settings.h"

// The settings a run's items are made with: a selection (the items Explorer dropped on an
// entry's drop target) packs each of its items, as if 多项分别压缩=真 asked, as the entry's
// command used to in one run per item.
Settings ItemSettings(const Settings& settings, bool selection);

// Whether a run packs anything, and so waits for the session's turn: it has items, the
// settings pack them (PacksEachItem: of several without 多项分别压缩 none is), and nothing
// refused it before it started.
bool PacksAny(const std::vector<RunItem>& arguments, const Settings& settings,
              const std::optional<PackOutcome>& refused);

// Where the run stands with the session's turn when its items are made.
enum class TurnAtStart {
    NotWaited,  // a run that packs nothing waits for none
    Held,
    Cancelled,  // 全部取消 of the run whose turn it was, while this one waited
};

// The run's items (ItemsOfRun, a folder's children listed only once the turn is held: no
// archiver of the session writes into the folder then, and nothing this run writes can become
// a child), each with what it comes to where that is known before any packing, the first of:
// a run cancelled while it waited, Cancelled, as if cancelled at its first item; a refused
// run, its refusal; several items the settings do not pack, SeveralItems; the outcome the
// item was made with (a folder without children, merged items the archive cannot hold); an
// argument that names no item, NotAnItem. Every other item is left to the packer.
std::vector<RunItem> DecideRunItems(const std::vector<RunItem>& arguments, const Settings& settings,
                                    const std::optional<PackOutcome>& refused, TurnAtStart turn);
