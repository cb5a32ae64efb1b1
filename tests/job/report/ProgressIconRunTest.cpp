// packer.exe with 进度提示=真 on a desktop that has a notification area (a Wine desktop on
// a virtual X display), with the bridge to the Linux archiver as Rar.exe: the icon is
// there while the archiver works and its tooltip tells the percentage done, the archive is
// the one a run without the key makes, the program ends a few seconds after the archive,
// and 取消 ends every process of the run and leaves the folder as it was.
#include <windows.h>

#include <gtest/gtest.h>

#include <shellapi.h>
#include <tlhelp32.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "job/report/ProgressIcon.h"
#include "support/Files.h"
#include "support/Gbk.h"
#include "support/OpenedArchive.h"
#include "support/PackerFixture.h"
#include "support/Process.h"
#include "support/UnixProcesses.h"
#include "support/VirtualDesktop.h"
#include "unixrun/WinePath.h"
#include "win/UniqueHandle.h"

namespace {

constexpr ULONGLONG kRunLimitMs = 120000;
constexpr DWORD kLookEveryMs = 50;

// What a run looked like from outside while it lasted.
struct WatchedRun {
    bool ended = false;
    DWORD exitCode = 1;
    std::size_t mostIcons = 0;           // icon windows of the program seen at once
    std::optional<ULONGLONG> archiveAt;  // when the archive was first there
    ULONGLONG endedAt = 0;
};

// The processes running a program, by its name.
std::vector<DWORD> ProcessesOf(const wchar_t* program) {
    std::vector<DWORD> found;
    const UniqueFileHandle snapshot(CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0));
    PROCESSENTRY32W entry{};
    entry.dwSize = sizeof entry;
    for (BOOL more = Process32FirstW(snapshot.get(), &entry); more; more = Process32NextW(snapshot.get(), &entry))
        if (lstrcmpiW(entry.szExeFile, program) == 0) found.push_back(entry.th32ProcessID);
    return found;
}

bool AnyRuns(const std::vector<StartedProcess>& processes, const wchar_t* program) {
    return std::any_of(processes.begin(), processes.end(), [&](const StartedProcess& process) {
        return lstrcmpiW(process.program.c_str(), program) == 0 &&
               WaitForSingleObject(process.handle.get(), 0) == WAIT_TIMEOUT;
    });
}

// The percentage of a tooltip "<name> <n>%"; absent for any other text.
// Runs of other tests in the same Wine session may wait for their turn meanwhile, which the
// tip counts after the percentage: "录像 42%（还有 1 项）".
std::optional<int> PercentIn(std::wstring tip, const std::wstring& name) {
    const std::size_t waiting = tip.find(L"\xFF08\x8FD8\x6709 ");  // "（还有 "
    if (waiting != std::wstring::npos && tip.size() >= 3 && tip.compare(tip.size() - 3, 3, L" \x9879\xFF09") == 0)
        tip.resize(waiting);  // " 项）"
    const std::wstring before = name + L" ";
    if (tip.size() <= before.size() + 1 || tip.compare(0, before.size(), before) != 0 || tip.back() != L'%')
        return std::nullopt;
    const std::wstring digits = tip.substr(before.size(), tip.size() - before.size() - 1);
    if (digits.size() > 3 || digits.find_first_not_of(L"0123456789") != std::wstring::npos) return std::nullopt;
    return std::stoi(digits);
}

class ProgressIconRun : public PackerFixture {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(PackerFixture::SetUp());
        ASSERT_TRUE(desktop_.Ready()) << desktop_.Error();
        ASSERT_NO_FATAL_FAILURE(MakePacker());
    }

    void Settings(const wchar_t* more) const { ASSERT_TRUE(WriteSettings(L"38wf", L"假", more)); }

    UniqueProcessInformation Start(const std::vector<WideText>& items) const {
        std::wstring line = L"\"" + packer_->Program().units + L"\"";
        for (const WideText& item : items) line += L" \"" + item.units + L"\"";
        return desktop_.Start(line, items_.units);
    }

    // Waits for the end, looking at the icon windows and for `archive` meanwhile.
    WatchedRun Watch(const UniqueProcessInformation& run, const WideText& archive) const {
        WatchedRun watched;
        for (const ULONGLONG end = GetTickCount64() + kRunLimitMs; GetTickCount64() < end;) {
            const std::size_t icons = desktop_.Windows(kProgressWindowClass, run.processId).size();
            watched.mostIcons = std::max(watched.mostIcons, icons);
            if (!watched.archiveAt && PathExists(archive)) watched.archiveAt = GetTickCount64();
            if (WaitForSingleObject(run.process.get(), kLookEveryMs) == WAIT_OBJECT_0) {
                watched.ended = true;
                watched.endedAt = GetTickCount64();
                GetExitCodeProcess(run.process.get(), &watched.exitCode);
                return watched;
            }
        }
        TerminateProcess(run.process.get(), 1);
        return watched;
    }

    // The tooltips seen until one tells `name`'s percentage (or the run ends, or the time is
    // up), when the icon is asked to cancel: that percentage, and every tooltip seen.
    struct SeenTips {
        std::optional<int> percent;
        std::string shown;  // " [tip]" each, for a failure's message
    };
    SeenTips CancelOncePercentShows(const UniqueProcessInformation& run, const std::wstring& name) const {
        std::vector<std::wstring> seen;
        SeenTips tips;
        for (const ULONGLONG end = GetTickCount64() + kRunLimitMs; !tips.percent && GetTickCount64() < end;) {
            for (const std::wstring& tip : desktop_.ShellTooltips()) {
                if (std::find(seen.begin(), seen.end(), tip) == seen.end()) seen.push_back(tip);
                if (!tips.percent) tips.percent = PercentIn(tip, name);
            }
            if (WaitForSingleObject(run.process.get(), kLookEveryMs) == WAIT_OBJECT_0) break;
        }
        for (const HWND icon : desktop_.Windows(kProgressWindowClass, run.processId))
            PostMessageW(icon, WM_COMMAND, kCancelCommand, 0);
        for (const std::wstring& tip : seen) tips.shown += " [" + Utf8Of(tip) + "]";
        return tips;
    }

    // The program's icon window once `ready` holds as well; null when that never comes.
    template <typename Condition>
    HWND IconOnceThere(const UniqueProcessInformation& run, Condition ready) const {
        for (const ULONGLONG end = GetTickCount64() + kRunLimitMs; GetTickCount64() < end; Sleep(kLookEveryMs)) {
            const std::vector<HWND> icons = desktop_.Windows(kProgressWindowClass, run.processId);
            if (!icons.empty() && ready()) return icons.front();
        }
        return nullptr;
    }

    VirtualDesktop desktop_;
};

TEST_F(ProgressIconRun, PacksAsWithoutTheKeyAndEndsSoonAfterTheArchive) {
    ASSERT_NO_FATAL_FAILURE(Settings(L"进度提示=真\r\n"));
    const WideText item = Item(L"报告");
    ASSERT_TRUE(MakeFolder(item));
    ASSERT_TRUE(WriteWholeFile(Item(L"报告\\说明.txt"), BytesOf("readme")));
    ASSERT_TRUE(WriteWholeFile(Item(L"报告\\数据.bin"), Incompressible(2 * 1024 * 1024)));

    const UniqueProcessInformation run = Start({item});
    ASSERT_TRUE(run.process);
    const WatchedRun watched = Watch(run, Item(L"报告.rar"));
    ASSERT_TRUE(watched.ended);
    EXPECT_EQ(watched.exitCode, 0u);
    EXPECT_EQ(watched.mostIcons, 1u) << "no icon: the desktop has no notification area, or the key was not read";
    ASSERT_TRUE(watched.archiveAt);
    // The notice stays a few seconds, and nothing waits for the user after it.
    EXPECT_GE(watched.endedAt - *watched.archiveAt, kNoticeMs / 2);
    EXPECT_LE(watched.endedAt - *watched.archiveAt, kNoticeMs + 10000);

    ASSERT_NO_FATAL_FAILURE(Settings(L"进度提示=假\r\n"));
    ASSERT_EQ(packer_->Run({item}, items_), 0);
    const Opened withIcon = Open(Item(L"报告.rar"), L"38wf");
    const Opened without = Open(Item(L"报告(2).rar"), L"38wf");
    EXPECT_EQ(withIcon.testExitCode, 0) << withIcon.output;
    EXPECT_EQ(withIcon.names, without.names);
    EXPECT_EQ(withIcon.details, without.details);
    EXPECT_EQ(withIcon.comment, without.comment);
}

// A click on the notice opens the archive's folder. (The shell may take its time to open
// it, on a new Wine prefix many seconds, so how soon the program ends is not measured.)
TEST_F(ProgressIconRun, ClickOnTheNoticeOpensTheFolder) {
    ASSERT_NO_FATAL_FAILURE(Settings(L"进度提示=真\r\n"));
    const WideText item = Item(L"报告.txt");
    ASSERT_TRUE(WriteWholeFile(item, BytesOf("report")));
    const UniqueProcessInformation run = Start({item});
    ASSERT_TRUE(run.process);
    const HWND icon = IconOnceThere(run, [&] { return PathExists(Item(L"报告.rar")); });
    ASSERT_NE(icon, nullptr);
    Sleep(500);
    const std::vector<DWORD> before = ProcessesOf(L"explorer.exe");
    ASSERT_TRUE(PostMessageW(icon, kIconMessage, 0, MAKELPARAM(NIN_BALLOONUSERCLICK, 1)));
    const WatchedRun watched = Watch(run, Item(L"报告.rar"));
    ASSERT_TRUE(watched.ended);
    EXPECT_EQ(watched.exitCode, 0u);
    // The shell opens the folder in a window of a process of its own.
    std::vector<DWORD> opened;
    for (const ULONGLONG end = GetTickCount64() + 30000; GetTickCount64() < end && opened.empty(); Sleep(100))
        for (const DWORD pid : ProcessesOf(L"explorer.exe"))
            if (std::find(before.begin(), before.end(), pid) == before.end()) opened.push_back(pid);
    EXPECT_FALSE(opened.empty()) << "no folder opened";
    for (const DWORD pid : opened) {
        // Opened by its id, so it is ended only while that id still names an explorer.exe.
        const UniqueHandle folderWindow(
            OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE | PROCESS_QUERY_LIMITED_INFORMATION, FALSE, pid));
        if (!folderWindow || !RunsProgram(folderWindow.get(), L"explorer.exe")) continue;
        TerminateProcess(folderWindow.get(), 0);
        WaitForSingleObject(folderWindow.get(), 10000);
    }
}

// 取消 as the icon's menu sends it: the archiver and everything it started end, and the
// folder holds what it held before the drop. Under Wine a file that the Linux archiver
// still holds open can be deleted, so the folder alone would look the same if the
// archiver were left running: the processes are looked at too.
TEST_F(ProgressIconRun, CancelEndsTheRunAndLeavesTheFolderAsBeforeTheDrop) {
    ASSERT_NO_FATAL_FAILURE(Settings(L"进度提示=真\r\n日志=真\r\n"));
    const WideText item = Item(L"视频");
    ASSERT_TRUE(MakeFolder(item));
    ASSERT_TRUE(WriteWholeFile(Item(L"视频\\片段.log"), SlowToPack(48 * 1024 * 1024)));
    const std::wstring before = ListFolder(items_);
    const std::optional<std::string> unixItems = UnixPathOf(items_.units);
    ASSERT_TRUE(unixItems);
    const auto archivers = [&] { return UnixProcessesWorkingIn("rar", *unixItems); };

    const UniqueProcessInformation run = Start({item});
    ASSERT_TRUE(run.process);
    // Cancelled once the archiver is writing its temporary archive, with every process of
    // the run seen running: the interpreter, the bridge and the Linux archiver behind it.
    std::vector<StartedProcess> started;
    const HWND icon = IconOnceThere(run, [&] {
        if (ListFolder(items_).find(L"~packer-") == std::string::npos) return false;
        started = ProcessesStartedBy(run.process.get(), run.processId);
        return AnyRuns(started, L"cmd.exe") && AnyRuns(started, L"Rar.exe") && !archivers().empty();
    });
    ASSERT_NE(icon, nullptr) << "no icon, or the archiver never started writing; folder: " << ListFolder(items_);
    ASSERT_TRUE(PostMessageW(icon, WM_COMMAND, kCancelCommand, 0));
    const WatchedRun watched = Watch(run, Item(L"视频.rar"));
    ASSERT_TRUE(watched.ended);
    EXPECT_EQ(watched.exitCode, 4u);
    EXPECT_FALSE(watched.archiveAt);

    // The Linux archiver behind the bridge hears of the cancel a moment after it.
    const auto allEnded = [&] {
        return std::all_of(started.begin(), started.end(),
                           [](const StartedProcess& process) {
                               return WaitForSingleObject(process.handle.get(), 0) == WAIT_OBJECT_0;
                           }) &&
               archivers().empty();
    };
    std::wstring after = ListFolder(items_);
    for (const ULONGLONG end = GetTickCount64() + 10000; (after != before || !allEnded()) && GetTickCount64() < end;
         Sleep(100))
        after = ListFolder(items_);
    EXPECT_EQ(after, before);
    for (const StartedProcess& process : started) {
        if (WaitForSingleObject(process.handle.get(), 0) == WAIT_OBJECT_0) continue;
        ADD_FAILURE() << Utf8Of(process.program) << " of the run still runs";
        TerminateProcess(process.handle.get(), 1);
    }
    for (const unsigned long pid : archivers()) {
        std::string commandLine = ReadProcessFile(pid, L"cmdline").value_or("");
        std::replace(commandLine.begin(), commandLine.end(), '\0', ' ');
        ADD_FAILURE() << "the Linux archiver still works on the folder: " << pid << " " << commandLine;
    }
    const std::optional<Bytes> log = packer_->Log();
    ASSERT_TRUE(log);
    EXPECT_NE(ViewOf(*log).find(ViewOf(Utf8(L"未压缩：已取消"))), std::string_view::npos) << StringOf(*log);
}

// While the archiver works, the icon's tooltip (what pointing at it shows, as the shell
// keeps it) tells the item and the percentage the archiver has reached. Once it has, the
// run is cancelled: the rest of the packing would show nothing more.
TEST_F(ProgressIconRun, TooltipTellsThePercentageDone) {
    ASSERT_NO_FATAL_FAILURE(Settings(L"进度提示=真\r\n"));
    const WideText item = Item(L"录像");
    ASSERT_TRUE(MakeFolder(item));
    ASSERT_TRUE(WriteWholeFile(Item(L"录像\\片段.log"), SlowToPack(48 * 1024 * 1024)));

    const UniqueProcessInformation run = Start({item});
    ASSERT_TRUE(run.process);
    const SeenTips tips = CancelOncePercentShows(run, L"录像");
    EXPECT_TRUE(Watch(run, Item(L"录像.rar")).ended);

    ASSERT_TRUE(tips.percent) << "no tooltip with a percentage; seen:" << tips.shown;
    EXPECT_LE(*tips.percent, 100) << tips.shown;
}

// A double-click that asks for the Explorer entry of a copy whose background entry cannot be
// (its path holds "%", which Explorer would rewrite in the command) says why in a
// notification, as a run's outcome is told, and in the log; then the program ends, taking
// the entries it made with it for no later run to find.
TEST_F(ProgressIconRun, RefusedEntryIsToldOnTheDoubleClick) {
    ASSERT_NO_FATAL_FAILURE(MakePacker(L"%1下载"));
    ASSERT_TRUE(WriteSettings(L"38wf", L"假", L"进度提示=真\r\n右键菜单=真\r\n日志=真\r\n"));

    const ULONGLONG start = GetTickCount64();
    const UniqueProcessInformation run = Start({});
    ASSERT_TRUE(run.process);
    const WatchedRun watched = Watch(run, Item(L"nothing.rar"));

    ASSERT_TRUE(watched.ended);
    EXPECT_EQ(watched.exitCode, 0u);
    EXPECT_EQ(watched.mostIcons, 1u) << "no notification";
    EXPECT_GE(watched.endedAt - start, kNoticeMs / 2) << "the notice was not kept to be read";
    const std::string log = StringOf(packer_->Log().value_or(Bytes()));
    EXPECT_NE(log.find(Utf8Of(L"\t右键菜单：文件夹空白处未加入：packer.exe 的路径含有 %")), std::string::npos) << log;
    ASSERT_TRUE(WriteSettings(L"38wf", L"假", L"右键菜单=假\r\n"));
    EXPECT_EQ(packer_->Run({}, temp_.Path()), 0);
}

// Without 进度提示 a run that leaves its item without an archive shows its notice all the same
// (the icon there for it alone, gone by itself), unless 失败提示=假; a run that packs shows
// nothing.
TEST_F(ProgressIconRun, AFailedRunShowsItsNoticeWithoutTheKey) {
    const WideText item = Item(L"报告.txt");
    ASSERT_TRUE(WriteWholeFile(item, BytesOf("report")));
    struct Case {
        const wchar_t* settings;
        DWORD exitCode;
        std::size_t icons;
    };
    for (const Case& c : {Case{L"输出文件夹=Q:\\没有\r\n", 2, 1}, Case{L"输出文件夹=Q:\\没有\r\n失败提示=假\r\n", 2, 0},
                          Case{L"", 0, 0}}) {
        ASSERT_NO_FATAL_FAILURE(Settings(c.settings));
        const ULONGLONG start = GetTickCount64();
        const UniqueProcessInformation run = Start({item});
        ASSERT_TRUE(run.process);
        const WatchedRun watched = Watch(run, Item(L"nothing.rar"));

        ASSERT_TRUE(watched.ended) << Utf8Of(c.settings);
        EXPECT_EQ(watched.exitCode, c.exitCode) << Utf8Of(c.settings);
        EXPECT_EQ(watched.mostIcons, c.icons) << Utf8Of(c.settings);
        if (c.icons) {
            EXPECT_GE(watched.endedAt - start, kNoticeMs / 2) << "the notice was not kept to be read";
        } else {
            EXPECT_LT(watched.endedAt - start, kNoticeMs / 2) << Utf8Of(c.settings) << ": waited for no notice";
        }
    }
}

// Several items in one drop: one icon for the whole run, an archive each.
TEST_F(ProgressIconRun, SeveralItemsShareOneIcon) {
    ASSERT_NO_FATAL_FAILURE(Settings(L"进度提示=真\r\n多项分别压缩=真\r\n"));
    std::vector<WideText> items;
    for (const wchar_t* name : {L"一.txt", L"二.txt", L"三.txt"}) {
        items.push_back(Item(name));
        ASSERT_TRUE(WriteWholeFile(items.back(), Incompressible(512 * 1024)));
    }
    const UniqueProcessInformation run = Start(items);
    ASSERT_TRUE(run.process);
    const WatchedRun watched = Watch(run, Item(L"三.rar"));
    ASSERT_TRUE(watched.ended);
    EXPECT_EQ(watched.mostIcons, 1u);
    const wchar_t* const names[] = {L"一.txt", L"二.txt", L"三.txt"};
    const wchar_t* const archives[] = {L"一.rar", L"二.rar", L"三.rar"};
    for (std::size_t i = 0; i < std::size(archives); ++i) {
        const Opened opened = Open(Item(archives[i]), L"38wf");
        EXPECT_EQ(opened.testExitCode, 0) << Utf8Of(archives[i]) << opened.output;
        EXPECT_EQ(opened.names, std::vector<std::wstring>{names[i]}) << opened.output;
    }
}

}  // namespace

// 子项分别压缩=真: the tooltip counts a folder's children as several items ("2/3 <child> 42%"),
// and a cancel during the second ends the run: the first child keeps its archive, the rest
// get none, each with its line in the log.
TEST_F(ProgressIconRun, ChildrenAreCountedAndACancelEndsTheRest) {
    ASSERT_NO_FATAL_FAILURE(Settings(L"进度提示=真\r\n子项分别压缩=真\r\n日志=真\r\n"));
    const WideText folder = Item(L"合集");
    ASSERT_TRUE(MakeFolder(folder));
    ASSERT_TRUE(WriteWholeFile(Item(L"合集\\1 甲.txt"), BytesOf("first")));
    ASSERT_TRUE(WriteWholeFile(Item(L"合集\\2 乙.log"), SlowToPack(48 * 1024 * 1024)));
    ASSERT_TRUE(WriteWholeFile(Item(L"合集\\3 丙.txt"), BytesOf("third")));

    const UniqueProcessInformation run = Start({folder});
    ASSERT_TRUE(run.process);
    const SeenTips tips = CancelOncePercentShows(run, std::wstring(L"2/3 2 乙.log"));
    const WatchedRun watched = Watch(run, Item(L"合集\\3 丙.rar"));
    ASSERT_TRUE(watched.ended);

    ASSERT_TRUE(tips.percent) << "no tooltip of the second child with a percentage; seen:" << tips.shown;
    EXPECT_EQ(watched.exitCode, 4u);
    EXPECT_EQ(watched.mostIcons, 1u);
    const Opened first = Open(Item(L"合集\\1 甲.rar"), L"38wf");
    EXPECT_EQ(first.testExitCode, 0) << first.output;
    EXPECT_EQ(first.names, std::vector<std::wstring>{L"1 甲.txt"}) << first.output;
    EXPECT_EQ(ListFolder(folder),
              Listing({L"1 甲.rar", L"1 甲.txt", L"2 乙.log", L"3 丙.txt"}));
    const LogLines log = ReadLog(packer_->Log());
    ASSERT_EQ(log.lines.size(), 3u);
    EXPECT_NE(log.lines[0].find(L"\t完成\t"), std::string::npos) << log.lines[0];
    EXPECT_NE(log.lines[1].find(L"合集\\2 乙.log\t压缩包：无\t未压缩：已取消"), std::string::npos) << log.lines[1];
    EXPECT_NE(log.lines[2].find(L"合集\\3 丙.txt\t压缩包：无\t未压缩：已取消"), std::string::npos) << log.lines[2];
}
