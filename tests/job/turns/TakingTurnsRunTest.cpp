// Runs of packer.exe started at the same time, as Explorer starts one per selected item, with
// the bridge to the Linux archiver as Rar.exe: they take turns, so that no two archivers run
// at once (seen from outside, as Linux processes), and every item gets its archive. With
// 进度提示=真 only the run whose turn it is shows an icon, its tooltip counts the runs
// waiting, and its menu cancels this run (取消) or this one and every run waiting (全部取消),
// which then leave nothing behind. The icon's tests run on a Wine desktop on a virtual X
// display (VirtualDesktop.h).
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "job/report/ProgressIcon.h"
#include "support/Files.h"
#include "support/Gbk.h"
#include "support/OpenedArchive.h"
#include "support/PackerFixture.h"
#include "support/UnixProcesses.h"
#include "support/VirtualDesktop.h"
#include "unixrun/WinePath.h"
#include "win/UniqueHandle.h"

namespace {

constexpr ULONGLONG kRunLimitMs = 300000;
constexpr DWORD kLookEveryMs = 50;

struct Ended {
    bool ended = false;
    DWORD exitCode = 1;
};

Ended EndOf(const UniqueProcessInformation& run) {
    Ended end;
    end.ended = WaitForSingleObject(run.process.get(), 0) == WAIT_OBJECT_0;
    if (end.ended) GetExitCodeProcess(run.process.get(), &end.exitCode);
    return end;
}

bool AllEnded(const std::vector<UniqueProcessInformation>& runs) {
    return std::all_of(runs.begin(), runs.end(), [](const auto& run) { return EndOf(run).ended; });
}

class TakingTurns : public PackerFixture {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(PackerFixture::SetUp());
        ASSERT_NO_FATAL_FAILURE(MakePacker());
        const std::optional<std::string> unixItems = UnixPathOf(items_.units);
        ASSERT_TRUE(unixItems);
        unixItems_ = *unixItems;
    }
    void TearDown() override {
        // A run still there after a failure would hold the turn for every later test.
        for (const UniqueProcessInformation& run : runs_)
            if (!EndOf(run).ended) {
                TerminateProcess(run.process.get(), 1);
                WaitForSingleObject(run.process.get(), 10000);
            }
    }

    void Settings(const wchar_t* more) const { ASSERT_TRUE(WriteSettings(L"38wf", L"假", more)); }
    std::wstring CommandLine(const wchar_t* item) const {
        return L"\"" + packer_->Program().units + L"\" \"" + Item(item).units + L"\"";
    }
    // The Linux archivers working on the items now.
    std::size_t Archivers() const { return UnixProcessesWorkingIn("rar", unixItems_).size(); }

    std::string unixItems_;
    std::vector<UniqueProcessInformation> runs_;
};

// Four runs made suspended and let go together, each on an item that takes the archiver a
// few seconds: four archives, and at no moment looked at two archivers at work.
TEST_F(TakingTurns, FourRunsAtOnceMakeFourArchivesOneArchiverAtATime) {
    ASSERT_NO_FATAL_FAILURE(Settings(L""));
    const wchar_t* const names[] = {L"一.log", L"二.log", L"三.log", L"四.log"};
    for (const wchar_t* name : names) ASSERT_TRUE(WriteWholeFile(Item(name), SlowToPack(20 * 1024 * 1024)));

    for (const wchar_t* name : names) {
        std::wstring line = CommandLine(name);
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        PROCESS_INFORMATION info{};
        ASSERT_TRUE(CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, CREATE_SUSPENDED, nullptr,
                                   items_.units.c_str(), &startup, &info))
            << "error " << GetLastError();
        runs_.emplace_back().Adopt(info);
    }
    for (const UniqueProcessInformation& run : runs_) ResumeThread(run.thread.get());

    // Each look reads every Linux process's command line, which takes the archivers' time; two
    // archivers at once would be seen at work together for seconds.
    std::size_t most = 0;
    for (const ULONGLONG end = GetTickCount64() + kRunLimitMs; !AllEnded(runs_) && GetTickCount64() < end;
         Sleep(kLookEveryMs * 4))
        most = std::max(most, Archivers());
    ASSERT_TRUE(AllEnded(runs_));
    // One at least: the look from outside sees archivers at all.
    EXPECT_EQ(most, 1u);
    for (std::size_t i = 0; i < runs_.size(); ++i) EXPECT_EQ(EndOf(runs_[i]).exitCode, 0u) << i;
    const wchar_t* const archives[] = {L"一.rar", L"二.rar", L"三.rar", L"四.rar"};
    for (std::size_t i = 0; i < std::size(archives); ++i) {
        const Opened opened = Open(Item(archives[i]), L"38wf");
        EXPECT_EQ(opened.testExitCode, 0) << Utf8Of(archives[i]) << opened.output;
        EXPECT_EQ(opened.names, std::vector<std::wstring>{names[i]}) << opened.output;
    }
}

// The icon's menu while three runs wait: 取消 ends this run only, and the waiting runs then
// pack in their turn; 全部取消 ends this one and the three, which leave nothing behind, and a
// run started afterwards is not affected.
struct CancelCase {
    const char* name;
    WORD command;
    DWORD waitingExitCode;
    std::size_t cancelledLines;  // 已取消 in the log
};
void PrintTo(const CancelCase& c, std::ostream* out) { *out << c.name; }

class CancelWhileOthersWait : public TakingTurns, public ::testing::WithParamInterface<CancelCase> {
protected:
    void SetUp() override {
        TakingTurns::SetUp();
        ASSERT_TRUE(desktop_.Ready()) << desktop_.Error();
    }
    UniqueProcessInformation& Start(const wchar_t* item) {
        runs_.push_back(desktop_.Start(CommandLine(item), items_.units));
        return runs_.back();
    }
    std::size_t IconsOf(const UniqueProcessInformation& run) const {
        return desktop_.Windows(kProgressWindowClass, run.processId).size();
    }

    VirtualDesktop desktop_;
};

TEST_P(CancelWhileOthersWait, CancelsThisRunOrEveryRunWaiting) {
    const CancelCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(Settings(L"进度提示=真\r\n日志=真\r\n"));
    ASSERT_TRUE(MakeFolder(Item(L"视频")));
    ASSERT_TRUE(WriteWholeFile(Item(L"视频\\片段.log"), SlowToPack(64 * 1024 * 1024)));
    const wchar_t* const waiting[] = {L"一.txt", L"二.txt", L"三.txt"};
    for (const wchar_t* name : waiting) ASSERT_TRUE(WriteWholeFile(Item(name), Incompressible(256 * 1024)));
    const std::wstring before = ListFolder(items_);

    // The first run packs; the others start while it does, and wait.
    ASSERT_TRUE(Start(L"视频").process);
    HWND icon = nullptr;
    for (const ULONGLONG end = GetTickCount64() + kRunLimitMs; !icon && GetTickCount64() < end; Sleep(kLookEveryMs)) {
        const std::vector<HWND> icons = desktop_.Windows(kProgressWindowClass, runs_[0].processId);
        if (!icons.empty() && Archivers() > 0) icon = icons.front();
    }
    ASSERT_NE(icon, nullptr) << "no icon, or the archiver never started";
    for (const wchar_t* name : waiting) ASSERT_TRUE(Start(name).process);

    // The tooltip counts them once they wait; none of them shows an icon meanwhile.
    std::vector<std::wstring> seen;
    bool counted = false;
    for (const ULONGLONG end = GetTickCount64() + kRunLimitMs; !counted && GetTickCount64() < end;
         Sleep(kLookEveryMs)) {
        for (std::size_t i = 1; i < runs_.size(); ++i) EXPECT_EQ(IconsOf(runs_[i]), 0u) << "waiting run " << i;
        for (const std::wstring& tip : desktop_.ShellTooltips()) {
            if (std::find(seen.begin(), seen.end(), tip) == seen.end()) seen.push_back(tip);
            counted = counted || (tip.rfind(L"视频 ", 0) == 0 && tip.ends_with(L"%（还有 3 项）"));
        }
        if (EndOf(runs_[0]).ended) break;
    }
    std::string tips;
    for (const std::wstring& tip : seen) tips += " [" + Utf8Of(tip) + "]";
    ASSERT_TRUE(counted) << "no tooltip counting three runs waiting; seen:" << tips;
    ASSERT_TRUE(PostMessageW(icon, WM_COMMAND, c.command, 0));

    for (const ULONGLONG end = GetTickCount64() + kRunLimitMs; !AllEnded(runs_) && GetTickCount64() < end;)
        Sleep(kLookEveryMs);
    ASSERT_TRUE(AllEnded(runs_));
    EXPECT_EQ(EndOf(runs_[0]).exitCode, 4u);
    for (std::size_t i = 1; i < runs_.size(); ++i) EXPECT_EQ(EndOf(runs_[i]).exitCode, c.waitingExitCode) << i;
    const std::optional<Bytes> read = packer_->Log();
    ASSERT_TRUE(read);
    const std::string log = StringOf(*read);
    const std::string cancelled = Utf8Of(L"未压缩：已取消");
    std::size_t cancelledLines = 0;
    for (std::size_t at = log.find(cancelled); at != std::string::npos; at = log.find(cancelled, at + 1))
        ++cancelledLines;
    EXPECT_EQ(cancelledLines, c.cancelledLines) << log;

    if (c.waitingExitCode == 0) {
        const wchar_t* const archives[] = {L"一.rar", L"二.rar", L"三.rar"};
        for (std::size_t i = 0; i < std::size(archives); ++i) {
            const Opened opened = Open(Item(archives[i]), L"38wf");
            EXPECT_EQ(opened.testExitCode, 0) << Utf8Of(archives[i]) << opened.output;
            EXPECT_EQ(opened.names, std::vector<std::wstring>{waiting[i]}) << opened.output;
        }
        return;
    }
    // Nothing of any of the four is left: no archive, no temporary file, no archiver (the
    // Linux one behind the bridge hears of the cancel a moment after it).
    std::wstring after = ListFolder(items_);
    for (const ULONGLONG end = GetTickCount64() + 10000; (after != before || Archivers() > 0) && GetTickCount64() < end;
         Sleep(100))
        after = ListFolder(items_);
    EXPECT_EQ(after, before);
    EXPECT_EQ(Archivers(), 0u);

    // A later drop packs as any other.
    ASSERT_TRUE(WriteWholeFile(Item(L"四.txt"), BytesOf("later")));
    const UniqueProcessInformation& later = Start(L"四.txt");
    ASSERT_TRUE(later.process);
    ASSERT_EQ(WaitForSingleObject(later.process.get(), static_cast<DWORD>(kRunLimitMs)), WAIT_OBJECT_0);
    EXPECT_EQ(EndOf(later).exitCode, 0u);
    const Opened opened = Open(Item(L"四.rar"), L"38wf");
    EXPECT_EQ(opened.testExitCode, 0) << opened.output;
    EXPECT_EQ(opened.names, std::vector<std::wstring>{L"四.txt"}) << opened.output;
}

INSTANTIATE_TEST_SUITE_P(Cases, CancelWhileOthersWait,
                         ::testing::Values(CancelCase{"CancelThisOne", kCancelCommand, 0, 1},
                                           CancelCase{"CancelAll", kCancelAllCommand, 4, 4}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
