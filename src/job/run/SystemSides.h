#pragma once
// The real sides of a run (RunSides.h): the archiver, the session's turn, the icon, the log file,
// the clipboard and the system's clock.
#include <memory>
#include <optional>
#include <utility>

#include "job/packing/PackingInputs.h"
#include "job/report/Clipboard.h"
#include "job/report/LogLine.h"
#include "job/report/ProgressIcon.h"
#include "job/run/RunSides.h"
#include "job/turns/ArchiverTurn.h"

// Each item packed by the archiver with the run's inputs (PackItem.h), and the machine's
// processors counted once for all of them, through WMI, before the first: the loop asks for
// an item only once the run holds its turn, so a hundred runs Explorer starts at once do not
// each query WMI while they wait, and a run that hands it no item queries it not at all.
class ArchiverPacker final : public ItemPacker {
public:
    explicit ArchiverPacker(PackingInputs inputs) : inputs_(std::move(inputs)) {}
    PackOutcome Pack(const DroppedItem& item, const ArchiverWatch& watch) override;

private:
    PackingInputs inputs_;
    bool counted_ = false;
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

// The icon, its menu in the run's language.
class NotificationIcon final : public RunIcon {
public:
    explicit NotificationIcon(Language language) : language_(language) {}
    bool Show(const WideText& tip) override;
    void SetTip(const WideText& tip) override;
    void OfferCancelAll(bool offer) override;
    bool CancelRequested() const override;
    bool CancelAllRequested() const override;
    void Finish(const FinishedNotice& notice) override;

private:
    Language language_;
    std::unique_ptr<ProgressIcon> icon_;
};

// The data folder's log (日志.txt), its notes the program's (its full path), timed by the run's
// clock.
class LogFile final : public LogWriter {
public:
    LogFile(WideText path, WideText program, const RunClock& clock)
        : path_(std::move(path)), program_(std::move(program)), clock_(clock) {}
    void Append(const Bytes& line) override;
    void Note(std::u8string_view note) override;

private:
    WideText path_;
    WideText program_;
    const RunClock& clock_;
};

class SystemClipboard final : public RunClipboard {
public:
    ClipboardPut Put(const WideText& text) override { return PutOnClipboard(text); }
};

class SystemClock final : public RunClock {
public:
    WideText Now() const override { return LogTime(); }
};
