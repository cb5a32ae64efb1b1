/*
 * Connects the run's interfaces to the system. The turn and the icon are each held in a member
 * that may be empty, and the calls that need one do nothing, or answer 0 or false, while it is.
 */
#include "job/run/SystemSides.h"

#include <utility>

#include "archiver/LogicalProcessors.h"
#include "job/packing/PackItem.h"
#include "job/report/RunLog.h"

PackOutcome ArchiverPacker::Pack(const DroppedItem& item, const ArchiverWatch& watch) {
    // Counts on the first item only; later items reuse the number kept in inputs_.
    if (!counted_) {
        inputs_.logicalProcessors = CountLogicalProcessors();
        counted_ = true;
    }
    return PackItem(item, inputs_, watch);
}

bool SessionTurn::Wait() {
    std::optional<ArchiverTurn> waited = ArchiverTurn::Wait();
    // A cancelled wait leaves turn_ as it was.
    if (!waited) return false;
    // Emplaced: a turn is never assigned over (ArchiverTurn.h).
    turn_.emplace(std::move(*waited));
    return true;
}

std::size_t SessionTurn::Waiting() const { return turn_ ? turn_->Waiting() : 0; }

void SessionTurn::CancelWaiting() {
    if (turn_) turn_->CancelWaiting();
}

bool NotificationIcon::Show(const WideText& tip) {
    icon_ = ProgressIcon::Show(tip, language_);
    return icon_ != nullptr;
}

void NotificationIcon::SetTip(const WideText& tip) {
    if (icon_) icon_->SetTip(tip);
}

void NotificationIcon::OfferCancelAll(bool offer) {
    if (icon_) icon_->OfferCancelAll(offer);
}

bool NotificationIcon::CancelRequested() const { return icon_ && icon_->CancelRequested(); }

bool NotificationIcon::CancelAllRequested() const { return icon_ && icon_->CancelAllRequested(); }

void NotificationIcon::Finish(const FinishedNotice& notice) {
    if (!icon_) return;
    icon_->Finish(notice);
    // From here on SetTip does nothing and both cancel questions answer false, until Show is
    // called again.
    icon_.reset();
}

void LogFile::Append(const Bytes& line) { AppendToLog(path_, line); }

void LogFile::Note(std::u8string_view note) { Append(NoteLine(clock_.Now(), program_, note)); }
