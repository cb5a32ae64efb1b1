#pragma once
// What the run's loop over its items (PackRunItems.h) is separated from, each behind a
// small interface: the packing of one item, the session's turn, the notification-area icon,
// the log, the clipboard and the clock. The process has one real side of each (SystemSides.h);
// in-process tests stand in for them, so that cancelling, several items and exit codes are seen
// without starting packer.exe, and every line of the log carries a time the test knows.
#include <cstddef>
#include <string_view>

#include "archiver/RunArchiver.h"
#include "job/item/DroppedItem.h"
#include "job/item/PackOutcome.h"
#include "job/report/Clipboard.h"
#include "job/report/ProgressTexts.h"
#include "text/Text.h"

// Packs one item, returning once its archiver has ended (PackItem.h). A watch with a
// `cancelled` is asked while the archiver runs; its yes ends the item as Cancelled.
class ItemPacker {
public:
    virtual ~ItemPacker() = default;
    virtual PackOutcome Pack(const DroppedItem& item, const ArchiverWatch& watch) = 0;
};

// The session's turn at the archiver (ArchiverTurn.h).
class RunTurn {
public:
    virtual ~RunTurn() = default;
    // Waits for the turn and holds it; false when the wait was cancelled (全部取消 of the run
    // whose turn it was).
    virtual bool Wait() = 0;
    // How many runs wait for the turn now; asked only while it is held.
    virtual std::size_t Waiting() const = 0;
    // Cancels every run waiting now; asked only while the turn is held.
    virtual void CancelWaiting() = 0;
    // Gives the turn back.
    virtual void Release() = 0;
};

// The icon in the notification area (ProgressIcon.h).
class RunIcon {
public:
    virtual ~RunIcon() = default;
    // Shows the icon with its first tooltip; false when there is none (no notification
    // area, a service): the run goes on without it.
    virtual bool Show(const WideText& tip) = 0;
    virtual void SetTip(const WideText& tip) = 0;
    virtual void OfferCancelAll(bool offer) = 0;
    // Whether the user chose 取消 or 全部取消, and whether 全部取消.
    virtual bool CancelRequested() const = 0;
    virtual bool CancelAllRequested() const = 0;
    // Shows the run's notice and, a few seconds later, takes the icon away.
    virtual void Finish(const FinishedNotice& notice) = 0;
};

// Where the run's lines of the log go (RunLog.h): each one whole, UTF-8, ending in CR LF.
class LogWriter {
public:
    virtual ~LogWriter() = default;
    virtual void Append(const Bytes& line) = 0;
    // A line of the program's own rather than an item's: the time, the program and the note.
    virtual void Note(std::u8string_view note) = 0;
};

// The clipboard the share text goes on (Clipboard.h).
class RunClipboard {
public:
    virtual ~RunClipboard() = default;
    virtual ClipboardPut Put(const WideText& text) = 0;
};

// The local time every line of the log starts with, as LogTime gives it (LogLine.h).
class RunClock {
public:
    virtual ~RunClock() = default;
    virtual WideText Now() const = 0;
};

// The sides of one run, as the loop over its items gets them.
struct RunSides {
    ItemPacker& packer;
    RunTurn& turn;
    RunIcon& icon;
    LogWriter& log;
    RunClipboard& clipboard;
    const RunClock& clock;
};
