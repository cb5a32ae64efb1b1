// packer.exe ended from outside while it packs, as Task Manager or a log-off ends it: the
// run ends with it. The interpreter and the Rar.exe it writes itself (the bridge) end at
// once; the Linux archiver behind the bridge, which sees the bridge gone, removes its
// temporary archive and ends too.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "job/files/TemporaryNames.h"
#include "support/Files.h"
#include "support/Gbk.h"
#include "support/PackerFixture.h"
#include "support/Process.h"
#include "support/UnixProcesses.h"
#include "unixrun/WinePath.h"
#include "win/UniqueHandle.h"

namespace {

// The run first waits for the session's turn, which the runs of tests running alongside may
// hold one after another for a minute and more; ctest ends the test at 300 s.
constexpr unsigned kStartLimitMs = 200000;
// The interpreter and the bridge end at once.
constexpr unsigned kEndLimitMs = 15000;
// The bridge looks for its caller every 0.2 s; the archiver then takes some seconds to
// answer, under load more than 5, and the bridge gives it 30.
constexpr unsigned kArchiverEndLimitMs = 40000;

// The one name of a listing ("a|b|c") that the program's grammar reads as a run's file of
// that kind, or "".
std::wstring ListedTemporary(const std::wstring& listing, TemporaryKind kind) {
    for (std::size_t start = 0; start <= listing.size();) {
        const std::size_t end = std::min(listing.find(L'|', start), listing.size());
        const std::wstring name = listing.substr(start, end - start);
        const std::optional<TemporaryName> read = ReadTemporaryFileName(name);
        if (read && read->kind == kind) return name;
        start = end + 1;
    }
    return L"";
}

// The command lines of the Linux archivers, for a failure message.
std::string Shown(const std::vector<unsigned long>& archivers) {
    std::string shown;
    for (const unsigned long pid : archivers) {
        std::string commandLine = ReadProcessFile(pid, L"cmdline").value_or("");
        std::replace(commandLine.begin(), commandLine.end(), '\0', ' ');
        shown += "\n  " + commandLine;
    }
    return shown;
}

class PackerEnded : public PackerFixture {};

TEST_F(PackerEnded, RunEndsWithItAndTheTemporaryArchiveGoes) {
    ASSERT_NO_FATAL_FAILURE(MakePacker());
    ASSERT_TRUE(WriteSettings(L"38wf", L"真", L"日志=真"));
    const WideText item = Item(L"视频");
    ASSERT_TRUE(MakeFolder(item));
    ASSERT_TRUE(WriteWholeFile(item / L"片段.log", SlowToPack(64 * 1024 * 1024)));
    const std::optional<std::string> unixItems = UnixPathOf(items_.units);
    ASSERT_TRUE(unixItems);
    const auto archivers = [&] { return UnixProcessesWorkingIn("rar", *unixItems); };

    std::wstring line = L"\"" + packer_->Program().units + L"\" \"" + item.units + L"\"";
    const std::wstring folder = items_.units;
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION info{};
    ASSERT_TRUE(CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, folder.c_str(), &startup,
                               &info))
        << "error " << GetLastError();
    UniqueProcessInformation run;
    run.Adopt(info);

    // Ended once the archiver is writing its temporary archive.
    // (The comment copy is written before the archiver starts: only the temporary archive
    // tells that it runs.)
    ASSERT_TRUE(WaitUntil([&] { return !ListedTemporary(ListFolder(items_), TemporaryKind::Archive).empty(); }, kStartLimitMs))
        << "the archiver never started writing; folder: " << ListFolder(items_);
    ASSERT_EQ(WaitForSingleObject(run.process.get(), 0), static_cast<DWORD>(WAIT_TIMEOUT))
        << "packer.exe ended before it could be ended: the item is packed too fast";
    const std::vector<StartedProcess> started = ProcessesStartedBy(run.process.get(), run.processId);
    ASSERT_FALSE(started.empty()) << "packer.exe started nothing";
    ASSERT_FALSE(archivers().empty()) << "no Linux archiver works in " << *unixItems;

    ASSERT_TRUE(TerminateProcess(run.process.get(), 1));
    ASSERT_EQ(WaitForSingleObject(run.process.get(), 10000), WAIT_OBJECT_0);

    for (const StartedProcess& process : started)
        EXPECT_EQ(WaitForSingleObject(process.handle.get(), kEndLimitMs), WAIT_OBJECT_0)
            << Utf8Of(process.program) << " runs on";
    // The Windows processes are seen to end by their handles above. Under load Wine may keep
    // the Unix side of an ended one a while (seen: a cmd.exe in a pipe read, its handle
    // signalled), so from outside only the Linux archiver, which writes, is looked for.
    EXPECT_TRUE(WaitUntil([&] { return archivers().empty(); }, kArchiverEndLimitMs))
        << "still running:" << Shown(archivers());
    // The temporary archive goes with the archiver (the Linux one removes it; the Windows one
    // would leave it partial); the comment copy and the run's journal cannot go with a program
    // that was ended.
    const std::wstring commentCopy = ListedTemporary(ListFolder(items_), TemporaryKind::CommentCopy);
    const std::wstring journal = ListedTemporary(ListFolder(items_), TemporaryKind::Journal);
    EXPECT_NE(commentCopy, L"") << ListFolder(items_);
    EXPECT_NE(journal, L"") << ListFolder(items_);
    EXPECT_TRUE(WaitUntil([&] { return ListFolder(items_) == Listing({commentCopy, journal, L"视频"}); },
                          kEndLimitMs))
        << "left in the folder: " << ListFolder(items_);
    // What the Windows archiver leaves: its partial temporary archive, under the name the
    // journal records.
    const std::optional<TemporaryName> ended = ReadTemporaryName(journal);
    ASSERT_TRUE(ended);
    const WideText partial =
        TemporaryPath(WideText{items_.units + L"\\"}, WideText{ended->tag}, TemporaryKind::Archive);
    ASSERT_TRUE(WriteWholeFile(partial, BytesOf(std::string_view("Rar!\x1a\x07\x01\x00 cut short", 19))));
    // The next run in that folder removes what the ended run left, and nothing else: not a
    // file of the user's that only looks like a temporary one.
    ASSERT_TRUE(WriteWholeFile(items_ / L"~packer-1-2.txt", BytesOf("the user's")));
    ASSERT_TRUE(WriteWholeFile(items_ / L"~packer-1-2.rar", BytesOf("the user's")));
    ASSERT_TRUE(WriteWholeFile(items_ / L"小.txt", BytesOf("small")));
    EXPECT_EQ(packer_->Run({items_ / L"小.txt"}, items_), 0);
    EXPECT_EQ(ListFolder(items_), Listing({L"~packer-1-2.rar", L"~packer-1-2.txt", L"小.txt",
                                           L"小（密码：38wf）.rar", L"视频"}));
    const std::vector<std::wstring> logged = ReadLog(packer_->Log()).lines;
    ASSERT_FALSE(logged.empty());
    EXPECT_EQ(logged.back(), (items_ / L"小.txt").units +
                                 L"\t压缩包：小（密码：38wf）.rar\t完成\t退出码：0");

    // What outlived packer.exe is ended, so nothing of the test stays behind; the bridge's
    // end takes the Linux archiver with it.
    for (const StartedProcess& process : started) {
        if (WaitForSingleObject(process.handle.get(), 0) == WAIT_OBJECT_0) continue;
        TerminateProcess(process.handle.get(), 1);
        WaitForSingleObject(process.handle.get(), 10000);
    }
    WaitUntil([&] { return archivers().empty(); }, kArchiverEndLimitMs);
}

}  // namespace
