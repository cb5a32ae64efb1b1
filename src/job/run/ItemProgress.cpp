/*
 * Ties the icon to the archiver's watch: percentages go out to the tooltip, and the user's cancels
 * come back through the cancelled callback.
 */
#include "job/run/ItemProgress.h"

#include "job/report/ProgressTexts.h"

ArchiverWatch ItemProgress::Watch(std::size_t index, const WideText& name) {
    ArchiverWatch watch;
    if (!shown_) return watch;
    Show(index, name, std::nullopt);
    // Holds this object and the name by reference, so both must outlive the watch.
    watch.percent = [this, index, &name](int percent) { Show(index, name, percent); };
    watch.cancelled = [this] {
        CancelWaitingOnce();
        return sides_.icon.CancelRequested();
    };
    return watch;
}

void ItemProgress::CancelWaitingOnce() {
    if (waitingCancelled_ || !shown_ || !sides_.icon.CancelAllRequested() || !holdsTurn_) return;
    sides_.turn.CancelWaiting();
    waitingCancelled_ = true;
}

void ItemProgress::Show(std::size_t index, const WideText& name, std::optional<int> percent) {
    // Without the turn the count is 0, which also withdraws 全部取消 from the menu.
    const std::size_t waiting = holdsTurn_ ? sides_.turn.Waiting() : 0;
    sides_.icon.OfferCancelAll(waiting > 0);
    sides_.icon.SetTip(ProgressTip(language_, index, count_, name, percent, waiting));
}
