#pragma once
#include <cstddef>
#include <optional>

#include "archiver/RunArchiver.h"
#include "job/run/RunSides.h"
#include "job/words/Language.h"
#include "text/Text.h"

// The icon's part in the loop over a run's items, once the icon shows: each item's tooltip,
// its percentage as the archiver tells it, the runs waiting for the turn counted afresh each
// time (they come and go while this run packs), and the user's 取消 and 全部取消 asked while
// the archiver runs. 全部取消 reaches the runs waiting at the moment it is seen, and only once:
// a run that starts to wait later is another drop.
class ItemProgress {
public:
    // shown: whether the run's icon shows; without it nothing is watched or told.
    ItemProgress(const RunSides& sides, Language language, std::size_t count, bool shown, bool holdsTurn)
        : sides_(sides), language_(language), count_(count), shown_(shown), holdsTurn_(holdsTurn) {}

    // Shows the item of that place (1, 2, …) on the icon, and returns how its archiver is
    // watched; unwatched when the icon does not show. The name lives as long as the watch.
    ArchiverWatch Watch(std::size_t index, const WideText& name);
    // Passes a 全部取消 the user chose on to the runs waiting, unless it was passed on already.
    void CancelWaitingOnce();

private:
    void Show(std::size_t index, const WideText& name, std::optional<int> percent);

    const RunSides& sides_;
    Language language_;
    std::size_t count_;
    bool shown_;
    bool holdsTurn_;
    bool waitingCancelled_ = false;
};
