// The run's loop over its items in this process, with stand-ins for its sides (RunSides.h):
// the packer of one item, the session's turn, the icon, the log and the clipboard. What only a process
// shows (the real archiver, the exit code a script sees, the icon on a desktop, runs of
// several processes taking turns) stays with the tests that start packer.exe.
#include <windows.h>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "job/PackDroppedItem.h"
#include "job/ReportArchiver.h"
#include "job/ReportMenu.h"
#include "job/RunSides.h"
#include "job/item/ItemArgument.h"
#include "job/report/OutcomeWords.h"
#include "support/Gbk.h"
#include "unixrun/Utf8.h"

namespace {

// What the stand-in packer makes of an item, by the first letters of its name: "ok…" gets
// its archive, "warn…" one with the archiver's warning (1), "fail…" none after the
// archiver's 2, "gone…" none because it is not there. A real packer is asked whether the
// user cancelled while its archiver runs; this one asks once, after telling 50 %.
PackOutcome ScriptedOutcome(const std::wstring& name) {
    PackOutcome outcome;
    if (name.starts_with(L"ok") || name.starts_with(L"warn")) {
        outcome.exitCode = name.starts_with(L"ok") ? 0u : 1u;
        outcome.archive = WideText{L"C:\\items\\" + name + L"（密码：38wf）.rar"};
        outcome.password = WideText{L"38wf"};
    } else if (name.starts_with(L"fail")) {
        outcome.exitCode = 2u;
    } else {
        outcome.why = NoArchiveBecause::ItemMissing;
    }
    return outcome;
}

class RunIconStandIn;

// The user's choice on the icon's menu, made while the archiver packs the item of that place (1, 2, …).
struct Choice {
    std::size_t duringItem = 0;  // 0: none
    bool all = false;            // 全部取消 instead of 取消
};

class PackerStandIn final : public ItemPacker {
public:
    PackerStandIn(RunIconStandIn& icon, Choice choice) : icon_(icon), choice_(choice) {}
    PackOutcome Pack(const DroppedItem& item, const ArchiverWatch& watch) override;

    std::vector<std::wstring> packed;  // the items handed over, by their paths
    std::vector<bool> watched;         // whether each was watched (percent and cancel)
    std::vector<std::vector<std::wstring>> members;  // each one's members, when merged

private:
    RunIconStandIn& icon_;
    Choice choice_;
};

class TurnStandIn final : public RunTurn {
public:
    bool Wait() override {
        ++waits;
        return granted;
    }
    std::size_t Waiting() const override { return waiting; }
    void CancelWaiting() override {
        ++cancelledWaiting;
        waiting = 0;
    }
    void Release() override { ++releases; }

    bool granted = true;  // false: cancelled while it waited
    std::size_t waiting = 0;
    int waits = 0;
    int cancelledWaiting = 0;
    int releases = 0;
};

class RunIconStandIn final : public RunIcon {
public:
    bool Show(const WideText& tip) override {
        shown = available;
        if (shown) tips.push_back(tip.units);
        return shown;
    }
    void SetTip(const WideText& tip) override { tips.push_back(tip.units); }
    void OfferCancelAll(bool offer) override { offers.push_back(offer); }
    bool CancelRequested() const override { return cancel; }
    bool CancelAllRequested() const override { return cancelAll; }
    void Finish(const FinishedNotice& finished) override { notice = finished; }

    bool available = true;  // false: no notification area
    bool shown = false;
    bool cancel = false;
    bool cancelAll = false;
    std::vector<std::wstring> tips;
    std::vector<bool> offers;
    std::optional<FinishedNotice> notice;
};

class LogStandIn final : public LogWriter {
public:
    void Append(const Bytes& line) override { lines.emplace_back(line.data.begin(), line.data.end()); }
    void Note(std::u8string_view note) override { notes.emplace_back(note); }
    std::vector<std::string> lines;
    std::vector<std::u8string> notes;
};

// A clipboard that answers as told, and keeps what it was given and whether the icon's notice
// was out already.
class ClipboardStandIn final : public RunClipboard {
public:
    explicit ClipboardStandIn(const RunIconStandIn& icon) : icon_(icon) {}
    ClipboardPut Put(const WideText& text) override;

    ClipboardPut answer = ClipboardPut::Put;
    std::vector<std::wstring> texts;
    bool afterTheNotice = false;

private:
    const RunIconStandIn& icon_;
};

ClipboardPut ClipboardStandIn::Put(const WideText& text) {
    texts.push_back(text.units);
    afterTheNotice = afterTheNotice || icon_.notice.has_value();
    return answer;
}

PackOutcome PackerStandIn::Pack(const DroppedItem& item, const ArchiverWatch& watch) {
    packed.push_back(item.path.units);
    watched.push_back(static_cast<bool>(watch.cancelled));
    members.emplace_back();
    for (const WideText& member : item.members) members.back().push_back(member.units);
    if (choice_.duringItem == packed.size()) {
        icon_.cancel = true;
        icon_.cancelAll = choice_.all;
    }
    if (watch.percent) watch.percent(50);
    if (watch.cancelled && watch.cancelled()) return NoArchive(NoArchiveBecause::Cancelled);
    // A merged item's path is its folder's, which ends in a backslash.
    std::wstring path = item.path.units;
    if (!path.empty() && path.back() == L'\\') path.pop_back();
    return ScriptedOutcome(path.substr(path.rfind(L'\\') + 1));
}

// What the run is expected to have made of one item.
enum class Came { Packed, Warned, Failed, Missing, NotAnItem, SeveralItems, Cancelled };

PackOutcome ExpectedOutcome(Came came, const std::wstring& name) {
    switch (came) {
        case Came::Packed:
        case Came::Warned:
        case Came::Failed:
        case Came::Missing: return ScriptedOutcome(name);
        case Came::NotAnItem: return NoArchive(NoArchiveBecause::NotAnItem);
        case Came::SeveralItems: return NoArchive(NoArchiveBecause::SeveralItems);
        case Came::Cancelled: return NoArchive(NoArchiveBecause::Cancelled);
    }
    return {};
}

struct RunCase {
    const char* name;
    std::vector<std::wstring> arguments;
    bool separateItems;
    bool turnGranted;
    Choice choice;
    std::size_t waiting;  // runs waiting for the turn meanwhile
    // Expected:
    std::vector<std::wstring> packed;  // the items handed to the packer, by their names
    std::vector<Came> came;           // one per argument
    RunExitCode exitCode;
    bool notice;               // the icon's notice at the end (with 进度提示=真)
    int cancelledWaiting;      // how often the runs waiting were cancelled
};
void PrintTo(const RunCase& c, std::ostream* out) { *out << c.name; }

const std::wstring kItems = L"C:\\items\\";

// One run of the loop, with 日志=真 and 进度提示=真 unless a test says otherwise.
struct LoopRun {
    explicit LoopRun(const RunCase& c, bool progress = true, bool log = true, bool shareText = false,
                     ClipboardPut answer = ClipboardPut::Put, std::optional<PackOutcome> refused = std::nullopt,
                     bool failureNotice = true, const std::vector<WideText>& notes = {}, bool iconAvailable = true,
                     bool selection = false)
        : packer(icon, c.choice), clipboard(icon) {
        settings.failureNotice = failureNotice;
        icon.available = iconAvailable;
        settings.shareText = shareText;
        clipboard.answer = answer;
        settings.separateItems = c.separateItems;
        settings.progress = progress;
        settings.log = log;
        turn.granted = c.turnGranted;
        turn.waiting = c.waiting;
        std::vector<WideText> arguments;
        for (const std::wstring& argument : c.arguments) arguments.push_back(WideText{argument});
        items = ReadItemArguments(arguments);
        exitCode = PackDroppedItem(items, settings, Language::Simplified,
                                   RunSides{packer, turn, icon, log_, clipboard}, refused, notes, selection);
    }
    const std::vector<std::string>& LogLines() const { return log_.lines; }

    Settings settings;
    RunIconStandIn icon;
    PackerStandIn packer;
    TurnStandIn turn;
    LogStandIn log_;
    ClipboardStandIn clipboard;
    std::vector<ItemArgument> items;
    RunExitCode exitCode{};
};

class RunLoop : public ::testing::TestWithParam<RunCase> {};

TEST_P(RunLoop, PacksWhatTheRunAsksAndTellsWhatCameOfIt) {
    const RunCase& c = GetParam();
    ASSERT_EQ(c.came.size(), c.arguments.size()) << "the case names what came of each argument";
    const LoopRun run(c);

    std::vector<std::wstring> packed;
    for (const std::wstring& name : c.packed) packed.push_back(kItems + name);
    EXPECT_EQ(run.packer.packed, packed);
    EXPECT_EQ(run.exitCode, c.exitCode);
    // The turn is waited for by a run that packs, and given back once it is over.
    const bool packs = !c.arguments.empty() && (c.arguments.size() == 1 || c.separateItems);
    EXPECT_EQ(run.turn.waits, packs ? 1 : 0);
    EXPECT_EQ(run.turn.releases, packs && c.turnGranted ? 1 : 0);
    EXPECT_EQ(run.turn.cancelledWaiting, c.cancelledWaiting);
    // The icon from the turn on, but not for a run cancelled while it waited; its notice only
    // for a run that was not cancelled.
    EXPECT_EQ(run.icon.shown, !c.arguments.empty() && (!packs || c.turnGranted));
    EXPECT_EQ(run.icon.notice.has_value(), c.notice);
    // Every item is watched while the icon shows.
    for (const bool watched : run.packer.watched) EXPECT_TRUE(watched);

    // A line per argument, in order: its path as the log names it, and what came of it.
    ASSERT_EQ(run.LogLines().size(), c.arguments.size());
    for (std::size_t i = 0; i < c.arguments.size(); ++i) {
        const std::string& line = run.LogLines()[i];
        const std::size_t slash = c.arguments[i].rfind(L'\\');
        const std::wstring name = c.arguments[i].substr(slash + 1);
        const Bytes words = OutcomeWords(ExpectedOutcome(c.came[i], name), false, Language::Simplified);
        EXPECT_EQ(line.substr(20, line.find('\t', 20) - 20), Utf8Of(run.items[i].logName.units)) << line;
        std::string field(1, '\t');
        field.append(words.data.begin(), words.data.end()).push_back('\t');
        EXPECT_NE(line.find(field), std::string::npos) << "item " << i + 1 << ": " << line;
    }
}

using enum Came;

INSTANTIATE_TEST_SUITE_P(
    ExitCodes, RunLoop,
    ::testing::Values(
        // A start without arguments only prepares the data folder.
        RunCase{"NoArguments", {}, false, true, {}, 0, {}, {}, RunExitCode::Packed, false, 0},
        RunCase{"OnePacked", {kItems + L"ok"}, false, true, {}, 0, {L"ok"}, {Packed}, RunExitCode::Packed, true, 0},
        RunCase{"OneWarned", {kItems + L"warn"}, false, true, {}, 0, {L"warn"}, {Warned}, RunExitCode::PackedWithWarning,
                true, 0},
        RunCase{"OneFailed", {kItems + L"fail"}, false, true, {}, 0, {L"fail"}, {Failed}, RunExitCode::ItemNotPacked,
                true, 0},
        RunCase{"OneMissing", {kItems + L"gone"}, false, true, {}, 0, {L"gone"}, {Missing}, RunExitCode::NothingToPack,
                true, 0},
        RunCase{"OneCancelled", {kItems + L"ok"}, false, true, {1, false}, 0, {L"ok"}, {Cancelled},
                RunExitCode::Cancelled, false, 0},
        RunCase{"PackedAndWarned", {kItems + L"ok", kItems + L"warn"}, true, true, {}, 0, {L"ok", L"warn"},
                {Packed, Warned}, RunExitCode::PackedWithWarning, true, 0},
        RunCase{"WarnedAndFailed", {kItems + L"warn", kItems + L"fail"}, true, true, {}, 0, {L"warn", L"fail"},
                {Warned, Failed}, RunExitCode::ItemNotPacked, true, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// A selection Explorer dropped on the entry's drop target packs each item without
// 多项分别压缩 (each selected item had a run of its own before), and as one run: one turn, one
// icon, one notice, one share text holding every archive.
TEST(RunLoopSelection, PacksEachItemAsOneRun) {
    const RunCase c{"Selection", {kItems + L"ok1", kItems + L"ok2", kItems + L"ok3"}, false, true, {}, 0, {}, {}, {},
                    true, 0};
    const LoopRun run(c, true, true, true, ClipboardPut::Put, std::nullopt, true, {}, true, true);
    EXPECT_EQ(run.packer.packed, (std::vector<std::wstring>{kItems + L"ok1", kItems + L"ok2", kItems + L"ok3"}));
    EXPECT_EQ(run.exitCode, RunExitCode::Packed);
    EXPECT_EQ(run.turn.waits, 1);
    EXPECT_EQ(run.turn.releases, 1);
    EXPECT_TRUE(run.icon.shown);
    EXPECT_TRUE(run.icon.notice.has_value());
    ASSERT_EQ(run.clipboard.texts.size(), 1u);
    for (const wchar_t* name : {L"ok1（", L"ok2（", L"ok3（"})
        EXPECT_NE(run.clipboard.texts[0].find(name), std::wstring::npos) << Utf8Of(run.clipboard.texts[0]);
    EXPECT_EQ(run.LogLines().size(), 3u);
}

INSTANTIATE_TEST_SUITE_P(
    SeveralItems, RunLoop,
    ::testing::Values(
        RunCase{"EachPacked", {kItems + L"ok1", kItems + L"ok2", kItems + L"ok3"}, true, true, {}, 0,
                {L"ok1", L"ok2", L"ok3"}, {Packed, Packed, Packed}, RunExitCode::Packed, true, 0},
        // Without 多项分别压缩 none is packed, and the run waits for no turn.
        RunCase{"NoneWithoutSeparateItems", {kItems + L"ok1", kItems + L"ok2"}, false, true, {}, 0, {},
                {SeveralItems, SeveralItems}, RunExitCode::NothingToPack, true, 0},
        RunCase{"OneFailedTheOthersPacked", {kItems + L"ok1", kItems + L"fail", kItems + L"ok2"}, true, true, {}, 0,
                {L"ok1", L"fail", L"ok2"}, {Packed, Failed, Packed}, RunExitCode::ItemNotPacked, true, 0},
        // A drive is skipped without asking the packer, and the rest go on.
        RunCase{"ADriveSkipped", {kItems + L"ok1", L"C:\\", kItems + L"ok2"}, true, true, {}, 0, {L"ok1", L"ok2"},
                {Packed, NotAnItem, Packed}, RunExitCode::ItemNotPacked, true, 0}),
    [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    Refusals, RunLoop,
    ::testing::Values(
        RunCase{"ADrive", {L"C:\\"}, false, true, {}, 0, {}, {NotAnItem}, RunExitCode::NothingToPack, true, 0},
        RunCase{"AnEmptyArgument", {L""}, false, true, {}, 0, {}, {NotAnItem}, RunExitCode::NothingToPack, true, 0},
        RunCase{"SeveralEachRefused", {L"C:\\", L"", kItems + L"gone"}, true, true, {}, 0, {L"gone"},
                {NotAnItem, NotAnItem, Missing}, RunExitCode::NothingToPack, true, 0},
        // A refusal among items that got no archive for another reason is not "nothing to pack".
        RunCase{"RefusedAndFailed", {L"C:\\", kItems + L"fail"}, true, true, {}, 0, {L"fail"}, {NotAnItem, Failed},
                RunExitCode::ItemNotPacked, true, 0}),
    [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    Cancelling, RunLoop,
    ::testing::Values(
        // Cancelled while it waited for its turn: nothing is packed, and no icon shows.
        RunCase{"BeforeTheTurn", {kItems + L"ok"}, false, false, {}, 0, {}, {Cancelled}, RunExitCode::Cancelled, false,
                0},
        RunCase{"BeforeTheTurnOfSeveral", {kItems + L"ok1", kItems + L"ok2"}, true, false, {}, 0, {},
                {Cancelled, Cancelled}, RunExitCode::Cancelled, false, 0},
        RunCase{"DuringTheOnlyItem", {kItems + L"ok"}, false, true, {1, false}, 2, {L"ok"}, {Cancelled},
                RunExitCode::Cancelled, false, 0},
        // A cancel in the middle ends the rest: they are not packed.
        RunCase{"InTheMiddleEndsTheRest", {kItems + L"ok1", kItems + L"ok2", kItems + L"ok3"}, true, true, {2, false}, 0,
                {L"ok1", L"ok2"}, {Packed, Cancelled, Cancelled}, RunExitCode::Cancelled, false, 0},
        // 全部取消 cancels the runs waiting, once, and this run as 取消 does.
        RunCase{"AllDuringAnItem", {kItems + L"ok1", kItems + L"ok2"}, true, true, {1, true}, 3, {L"ok1"},
                {Cancelled, Cancelled}, RunExitCode::Cancelled, false, 1},
        RunCase{"AllDuringTheLastItem", {kItems + L"ok1", kItems + L"ok2"}, true, true, {2, true}, 1, {L"ok1", L"ok2"},
                {Packed, Cancelled}, RunExitCode::Cancelled, false, 1}),
    [](const auto& info) { return std::string(info.param.name); });

const RunCase kTwoItems{"TwoItems", {kItems + L"ok1", kItems + L"ok2"}, true, true, {}, 0, {}, {}, {}, false, 0};

// The tooltip tells each item's place, its percentage once the archiver told one, and the runs
// waiting, counted afresh each time; 全部取消 is offered only while some wait.
TEST(RunLoopIcon, TheTooltipFollowsTheItemsAndTheRunsWaiting) {
    RunCase c = kTwoItems;
    c.waiting = 2;
    const LoopRun run(c);
    EXPECT_EQ(run.icon.tips, (std::vector<std::wstring>{L"1/2 ok1", L"1/2 ok1（还有 2 项）", L"1/2 ok1 50%（还有 2 项）",
                                                        L"2/2 ok2（还有 2 项）", L"2/2 ok2 50%（还有 2 项）"}));
    EXPECT_EQ(run.icon.offers, (std::vector<bool>{true, true, true, true}));
    ASSERT_TRUE(run.icon.notice);
    EXPECT_FALSE(run.icon.notice->failed);
    EXPECT_EQ(run.icon.notice->select, std::optional<WideText>(WideText{L"C:\\items\\ok2（密码：38wf）.rar"}));

    RunCase alone = kTwoItems;
    const LoopRun single(alone);
    EXPECT_EQ(single.icon.offers, (std::vector<bool>{false, false, false, false})) << "no run waits";
}

// Without 进度提示=真, or without a notification area, the items are packed unwatched: the
// archiver's output is not read for a percentage and no cancel is asked.
TEST(RunLoopIcon, WithoutAnIconTheItemsArePackedUnwatched) {
    RunCase c = kTwoItems;
    c.choice = {1, true};  // would cancel, were anyone asked
    const LoopRun withoutKey(c, false);
    EXPECT_FALSE(withoutKey.icon.shown);
    EXPECT_EQ(withoutKey.packer.watched, (std::vector<bool>{false, false}));
    EXPECT_EQ(withoutKey.exitCode, RunExitCode::Packed);
    EXPECT_EQ(withoutKey.turn.cancelledWaiting, 0);
}

TEST(RunLoopLog, WithoutTheKeyNothingIsLogged) {
    const LoopRun run(kTwoItems, true, false);
    EXPECT_EQ(run.exitCode, RunExitCode::Packed);
    EXPECT_TRUE(run.LogLines().empty());
}

// Each argument becomes its path once: the log names the full path, the icon its last
// component (a drive's is "C:"), and the packer gets the full path.
TEST(RunLoopLog, AnArgumentIsNamedByItsFullPathAndShownByItsName) {
    const RunCase c{"Relative", {L"C:\\items\\sub\\..\\ok1\\", L"C:/"}, true, true, {}, 0, {}, {}, {}, false, 0};
    const LoopRun run(c);
    EXPECT_EQ(run.packer.packed, std::vector<std::wstring>{L"C:\\items\\ok1"});
    ASSERT_EQ(run.items.size(), 2u);
    EXPECT_EQ(run.items[0].logName.units, L"C:\\items\\ok1");
    EXPECT_EQ(run.items[0].shownName.units, L"ok1");
    EXPECT_EQ(run.items[1].logName.units, L"C:\\");
    EXPECT_EQ(run.items[1].shownName.units, L"C:");
    EXPECT_EQ(run.icon.tips.front(), L"1/2 ok1");
}

// A run refused before it packs (a preset the settings file lacks): every item gets that
// reason, nothing is packed, and no turn is waited for.
TEST(RunLoopRefused, EachItemGetsTheReasonAndNoTurnIsTaken) {
    const LoopRun run(kTwoItems, true, true, false, ClipboardPut::Put, NoArchive(NoArchiveBecause::UnknownPreset));
    EXPECT_TRUE(run.packer.packed.empty());
    EXPECT_EQ(run.turn.waits, 0);
    EXPECT_EQ(run.exitCode, RunExitCode::ItemNotPacked);
    ASSERT_EQ(run.LogLines().size(), 2u);
    const Bytes words = OutcomeWords(NoArchive(NoArchiveBecause::UnknownPreset), false, Language::Simplified);
    for (const std::string& line : run.LogLines())
        EXPECT_NE(line.find(std::string(words.data.begin(), words.data.end())), std::string::npos) << line;
}

// Without 进度提示 a run that leaves an item without its archive shows the notice all the same
// (an icon for it alone, shown at the end), unless 失败提示=假 or there is no notification
// area; a run that packs every item shows nothing. The notes (lines of the settings file that
// do nothing) end the notice.
struct NoticeCase {
    const char* name;
    std::vector<std::wstring> arguments;
    bool failureNotice;
    bool iconAvailable;
    std::vector<WideText> notes;
    RunExitCode exitCode;
    bool notice;
};
void PrintTo(const NoticeCase& c, std::ostream* out) { *out << c.name; }

class RunLoopFailureNotice : public ::testing::TestWithParam<NoticeCase> {};

TEST_P(RunLoopFailureNotice, ShowsWhenAnItemGotNoArchive) {
    const NoticeCase& c = GetParam();
    const RunCase run{c.name, c.arguments, true, true, {}, 0, {}, {}, {}, false, 0};

    const LoopRun loop(run, false, false, false, ClipboardPut::Put, std::nullopt, c.failureNotice, c.notes,
                       c.iconAvailable);

    EXPECT_EQ(loop.exitCode, c.exitCode);
    ASSERT_EQ(loop.icon.notice.has_value(), c.notice);
    // Nothing watches the packing without 进度提示: the icon comes only for the notice.
    for (const bool watched : loop.packer.watched) EXPECT_FALSE(watched);
    if (!c.notice) return;
    EXPECT_TRUE(loop.icon.notice->failed);
    EXPECT_EQ(loop.icon.tips.size(), 1u);
    const std::wstring& text = loop.icon.notice->text.units;
    EXPECT_NE(text.find(L"fail1"), std::wstring::npos) << Utf8Of(text);
    for (const WideText& note : c.notes) EXPECT_TRUE(text.ends_with(note.units)) << Utf8Of(text);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RunLoopFailureNotice,
    ::testing::Values(
        NoticeCase{"PackedShowsNothing", {kItems + L"ok1"}, true, true, {}, RunExitCode::Packed, false},
        NoticeCase{"FailedShows", {kItems + L"fail1"}, true, true, {}, RunExitCode::ItemNotPacked, true},
        NoticeCase{"OneOfTwoFailedShows", {kItems + L"ok1", kItems + L"fail1"}, true, true, {},
                   RunExitCode::ItemNotPacked, true},
        NoticeCase{"FailureNoticeOff", {kItems + L"fail1"}, false, true, {}, RunExitCode::ItemNotPacked, false},
        NoticeCase{"NoNotificationArea", {kItems + L"fail1"}, true, false, {}, RunExitCode::ItemNotPacked, false},
        NoticeCase{"NotesEndTheNotice", {kItems + L"fail1"}, true, true,
                   {WideText{L"设置：[初始化] 颜色=红：不是本程序的设置项，没有作用"}}, RunExitCode::ItemNotPacked, true}),
    [](const auto& info) { return std::string(info.param.name); });

// 复制分享文字: the archives the run made, with their passwords, on the clipboard once, before
// the notice; nothing for a run that made none or without the key; a clipboard that does not
// take it is noted in the log (with 日志=真) and changes nothing of the run's outcome.
struct ShareCase {
    const char* name;
    std::vector<std::wstring> arguments;
    bool shareText;
    ClipboardPut answer;
    bool log;
    std::vector<std::wstring> texts;  // what the clipboard was given
    std::vector<std::u8string> notes;
};
void PrintTo(const ShareCase& c, std::ostream* out) { *out << c.name; }

class RunLoopShare : public ::testing::TestWithParam<ShareCase> {};

TEST_P(RunLoopShare, PutsTheMadeArchivesOnTheClipboard) {
    const ShareCase& c = GetParam();
    const RunCase run{c.name, c.arguments, true, true, {}, 0, {}, {}, {}, false, 0};
    const LoopRun loop(run, true, c.log, c.shareText, c.answer);
    EXPECT_EQ(loop.clipboard.texts, c.texts);
    EXPECT_FALSE(loop.clipboard.afterTheNotice);
    EXPECT_EQ(loop.log_.notes, c.notes);
    EXPECT_TRUE(loop.icon.notice.has_value());
}

const std::wstring kTwoShared = L"ok1（密码：38wf）.rar\r\n解压密码：38wf\r\n\r\nok2（密码：38wf）.rar\r\n解压密码：38wf";
constexpr char8_t kBusyNote[] = u8"复制分享文字：剪贴板被其他程序占用，未能复制";

INSTANTIATE_TEST_SUITE_P(
    Cases, RunLoopShare,
    ::testing::Values(
        ShareCase{"WithoutTheKey", {kItems + L"ok1"}, false, ClipboardPut::Put, true, {}, {}},
        ShareCase{"TwoMade", {kItems + L"ok1", kItems + L"ok2"}, true, ClipboardPut::Put, true, {kTwoShared}, {}},
        ShareCase{"OnlyTheMade", {kItems + L"fail", kItems + L"ok1", kItems + L"gone"}, true, ClipboardPut::Put, true,
                  {L"ok1（密码：38wf）.rar\r\n解压密码：38wf"}, {}},
        ShareCase{"NoneMade", {kItems + L"fail", kItems + L"gone"}, true, ClipboardPut::Put, true, {}, {}},
        ShareCase{"Busy", {kItems + L"ok1", kItems + L"ok2"}, true, ClipboardPut::Busy, true, {kTwoShared}, {kBusyNote}},
        ShareCase{"BusyWithoutTheLog", {kItems + L"ok1"}, true, ClipboardPut::Busy, false,
                  {L"ok1（密码：38wf）.rar\r\n解压密码：38wf"}, {}},
        ShareCase{"Failed", {kItems + L"ok1"}, true, ClipboardPut::Failed, true,
                  {L"ok1（密码：38wf）.rar\r\n解压密码：38wf"}, {u8"复制分享文字：剪贴板没有接受分享文字"}}),
    [](const auto& info) { return std::string(info.param.name); });

// The Explorer entry's report: a refusal and a failure each get their log line with 日志=真,
// only a refusal a notification, on the double-click that turns the entry on.
struct MenuCase {
    const char* name;
    MenuChange change;
    bool wanted;  // 右键菜单=真
    bool log;
    bool startedWithoutItems;
    const char8_t* logged;  // the note the line ends with; null: no line
    bool notified;
};
void PrintTo(const MenuCase& c, std::ostream* out) { *out << c.name; }

class MenuReport : public ::testing::TestWithParam<MenuCase> {};

TEST_P(MenuReport, LogsAndNotifiesAsTheChangeNeeds) {
    const MenuCase& c = GetParam();
    Settings settings;
    settings.explorerMenu = c.wanted;
    settings.log = c.log;
    settings.progress = true;
    LogStandIn log;
    RunIconStandIn icon;
    const WideText program{L"C:\\Tools\\packer\\packer.exe"};

    ReportMenuChange(c.change, settings, Language::Simplified, program, c.startedWithoutItems, log, icon);

    if (c.logged) {
        ASSERT_EQ(log.lines.size(), 1u);
        const std::string& line = log.lines[0];
        std::string fields(1, '\t');
        fields.append(Utf8Of(program.units)).append(1, '\t').append(reinterpret_cast<const char*>(c.logged)).append("\r\n");
        EXPECT_EQ(line.substr(19), fields);
        EXPECT_EQ(Bytes{std::vector<std::uint8_t>(line.begin(), line.end())},
                  MenuLogLine(c.change, Text(line.substr(0, 19)), program, Language::Simplified));
    } else {
        EXPECT_TRUE(log.lines.empty());
    }
    EXPECT_EQ(icon.notice.has_value(), c.notified);
    if (c.notified) {
        EXPECT_EQ(icon.notice->title.units, L"右键菜单：文件夹空白处未加入");
        EXPECT_TRUE(icon.notice->failed);
    }
}

constexpr char8_t kRefusedNote[] =
    u8"右键菜单：文件夹空白处未加入：packer.exe 的路径含有 %，资源管理器会改写空白处菜单的命令"
    u8"（文件和文件夹上的菜单项照常可用；请把 packer 放到路径不含 % 的文件夹）";
constexpr char8_t kFailedNote[] = u8"右键菜单：出错：注册表里的菜单项未能全部读取或写入，下次启动 packer.exe 时再试";

INSTANTIATE_TEST_SUITE_P(
    Changes, MenuReport,
    ::testing::Values(
        MenuCase{"RefusedOnTheDoubleClick", MenuChange::RefusedPercent, true, true, true, kRefusedNote, true},
        MenuCase{"RefusedWithItems", MenuChange::RefusedPercent, true, true, false, kRefusedNote, false},
        MenuCase{"RefusedWithoutTheLog", MenuChange::RefusedPercent, true, false, true, nullptr, true},
        MenuCase{"FailedOnTheDoubleClick", MenuChange::Failed, true, true, true, kFailedNote, false},
        MenuCase{"FailedWithItems", MenuChange::Failed, true, true, false, kFailedNote, false},
        MenuCase{"FailedWithoutTheLog", MenuChange::Failed, true, false, true, nullptr, false},
        // Removing entries no one asked for is no news.
        MenuCase{"FailedUnwanted", MenuChange::Failed, false, true, true, nullptr, false},
        MenuCase{"Changed", MenuChange::Changed, true, true, true, nullptr, false},
        MenuCase{"Unchanged", MenuChange::Unchanged, true, true, true, nullptr, false}),
    [](const auto& info) { return std::string(info.param.name); });

// A start of a build without an archiver that has none to pack with: on a double-click the
// reason, in a notification whatever 进度提示 says (a new user has not set it) and with
// 日志=真 in the log; nothing when an archiver is there, when items were given (their outcomes
// say it), or in a build that carries its own.
struct ArchiverReportCase {
    const char* name;
    ArchiverSource source;
    bool startedWithoutItems;
    bool log;
    bool iconAvailable;
    const char8_t* said;  // the note and the notice's text; null: nothing said
};
void PrintTo(const ArchiverReportCase& c, std::ostream* out) { *out << c.name; }

class ArchiverReport : public ::testing::TestWithParam<ArchiverReportCase> {};

TEST_P(ArchiverReport, TellsADoubleClickThatNoArchiverIsThere) {
    const ArchiverReportCase& c = GetParam();
    Settings settings;
    settings.log = c.log;
    settings.progress = false;
    LogStandIn log;
    RunIconStandIn icon;
    icon.available = c.iconAvailable;
    const bool found = c.source == ArchiverSource::DataFolder || c.source == ArchiverSource::Installed;
    const ChosenArchiver archiver{found ? WideText{L"C:\\Program Files\\WinRAR\\Rar.exe"} : WideText(), c.source};

    ReportNoArchiver(archiver, settings, c.startedWithoutItems, Language::Simplified, log, icon);

    const std::vector<std::u8string> notes =
        c.said && c.log ? std::vector<std::u8string>{c.said} : std::vector<std::u8string>{};
    EXPECT_EQ(log.notes, notes);
    EXPECT_TRUE(log.lines.empty());
    ASSERT_EQ(icon.notice.has_value(), c.said && c.iconAvailable);
    if (icon.notice) {
        EXPECT_EQ(icon.notice->text.units, WideFromUtf8(reinterpret_cast<const char*>(c.said)));
        EXPECT_TRUE(icon.notice->failed);
        EXPECT_EQ(icon.notice->select, std::nullopt);
    }
}

constexpr char8_t kNoArchiver[] = u8"找不到压缩程序：请安装 WinRAR，或把 Rar.exe 放进 data 文件夹";
constexpr char8_t kOnly32Bit[] =
    u8"找不到压缩程序：安装的 WinRAR 是 32 位的，请安装 64 位的 WinRAR，或把 64 位的 Rar.exe 放进 data 文件夹";
constexpr char8_t kTooOld[] =
    u8"找不到压缩程序：安装的 WinRAR 太旧（需要 5.0 或更新的版本），请更新 WinRAR，或把新的 Rar.exe 放进 data 文件夹";
constexpr char8_t kDamaged[] =
    u8"压缩程序无法运行：安装的 WinRAR 的 Rar.exe 可能已损坏，请重新安装 WinRAR，或把 Rar.exe 放进 data 文件夹";

INSTANTIATE_TEST_SUITE_P(
    Sources, ArchiverReport,
    ::testing::Values(
        ArchiverReportCase{"NotFound", ArchiverSource::NotFound, true, true, true, kNoArchiver},
        ArchiverReportCase{"NotFoundWithoutTheLog", ArchiverSource::NotFound, true, false, true, kNoArchiver},
        ArchiverReportCase{"NotFoundWithoutANotificationArea", ArchiverSource::NotFound, true, true, false, kNoArchiver},
        ArchiverReportCase{"Only32Bit", ArchiverSource::Only32Bit, true, true, true, kOnly32Bit},
        ArchiverReportCase{"TooOld", ArchiverSource::TooOld, true, true, true, kTooOld},
        ArchiverReportCase{"NotAProgram", ArchiverSource::NotAProgram, true, true, true, kDamaged},
        ArchiverReportCase{"NotFoundWithItems", ArchiverSource::NotFound, false, true, true, nullptr},
        ArchiverReportCase{"Installed", ArchiverSource::Installed, true, true, true, nullptr},
        ArchiverReportCase{"DataFolder", ArchiverSource::DataFolder, true, true, true, nullptr},
        // The build that carries its archiver and could not write it says nothing new here.
        ArchiverReportCase{"CarriedButMissing", ArchiverSource::Missing, true, true, true, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

// With 多项合并压缩=真 the run's items are one item for the packer, its members in the run's
// order, with one line in the log, one archive in the share text and the notice; a selection
// too. With 多项分别压缩 or 子项分别压缩 also set, the log says once which rule the run followed.
struct MergedLoopCase {
    const char* name;
    bool separateItems;
    bool separateChildren;
    bool selection;
    bool ruleSaid;
};
void PrintTo(const MergedLoopCase& c, std::ostream* out) { *out << c.name; }

class MergedRunLoop : public ::testing::TestWithParam<MergedLoopCase> {};

TEST_P(MergedRunLoop, PacksTheItemsAsOne) {
    const MergedLoopCase& c = GetParam();
    RunIconStandIn icon;
    PackerStandIn packer(icon, {});
    TurnStandIn turn;
    LogStandIn log;
    ClipboardStandIn clipboard(icon);
    Settings settings;
    settings.mergeItems = true;
    settings.separateItems = c.separateItems;
    settings.separateChildren = c.separateChildren;
    settings.log = true;
    settings.progress = true;
    settings.shareText = true;
    const std::vector<ItemArgument> items = ReadItemArguments(
        {WideText{L"C:\\okay\\b.txt"}, WideText{L"C:\\okay\\a"}, WideText{L"D:\\other\\c.txt"}});

    const RunExitCode exitCode = PackDroppedItem(items, settings, Language::Simplified,
                                                 RunSides{packer, turn, icon, log, clipboard}, std::nullopt, {},
                                                 c.selection);

    EXPECT_EQ(exitCode, RunExitCode::Packed);
    EXPECT_EQ(packer.packed, std::vector<std::wstring>{L"C:\\okay\\"});
    ASSERT_EQ(packer.members.size(), 1u);
    EXPECT_EQ(packer.members[0],
              (std::vector<std::wstring>{L"C:\\okay\\b.txt", L"C:\\okay\\a", L"D:\\other\\c.txt"}));
    EXPECT_EQ(turn.waits, 1);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0].substr(20, log.lines[0].find('\t', 20) - 20), "C:\\okay\\") << log.lines[0];
    ASSERT_EQ(clipboard.texts.size(), 1u);
    EXPECT_NE(clipboard.texts[0].find(L"okay（密码：38wf）.rar"), std::wstring::npos);
    EXPECT_NE(icon.tips.front().find(L"okay"), std::wstring::npos);
    EXPECT_TRUE(icon.notice.has_value());
    const bool said = !log.notes.empty() && log.notes[0].find(u8"多项合并压缩=真") != std::u8string::npos;
    EXPECT_EQ(said, c.ruleSaid);
    EXPECT_LE(log.notes.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, MergedRunLoop,
    ::testing::Values(MergedLoopCase{"Alone", false, false, false, false},
                      MergedLoopCase{"ASelection", false, false, true, false},
                      MergedLoopCase{"WithPackingEach", true, false, false, true},
                      MergedLoopCase{"WithChildren", false, true, true, true},
                      MergedLoopCase{"WithBoth", true, true, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
