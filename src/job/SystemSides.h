#pragma once
// The real sides of a run (RunSides.h): the archiver, the session's turn, the icon, the log file.
#include <memory>
#include <optional>

#include "job/RunSides.h"
#include "job/packing/PackingInputs.h"
#include "job/report/ProgressIcon.h"
#include "job/turns/ArchiverTurn.h"

// Each item packed by the archiver with the run's inputs (PackItem.h).
class ArchiverPacker final : public ItemPacker {
public:
    explicit ArchiverPacker(const PackingInputs& inputs) : inputs_(inputs) {}
    PackOutcome Pack(const DroppedItem& item, const ArchiverWatch& watch) override;

private:
    const PackingInputs& inputs_;
};

class SessionTurn final : public RunTurn {
public:
    bool Wait() override;
    std::size_t Waiting() const override;
    void CancelWaiting() override;
    void Release() override { turn_.reset(); }

private:
    std::optional<ArchiverTurn> turn_;
};

class NotificationIcon final : public RunIcon {
public:
    bool Show(const WideText& tip) override;
    void SetTip(const WideText& tip) override;
    void OfferCancelAll(bool offer) override;
    bool CancelRequested() const override;
    bool CancelAllRequested() const override;
    void Finish(const FinishedNotice& notice) override;

private:
    std::unique_ptr<ProgressIcon> icon_;
};

// The data folder's log (日志.txt).
class LogFile final : public LogWriter {
public:
    explicit LogFile(WideText path) : path_(std::move(path)) {}
    void Append(const Bytes& line) override;

private:
    WideText path_;
};
