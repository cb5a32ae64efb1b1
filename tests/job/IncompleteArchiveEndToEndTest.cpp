// An archive that does not read to its end is never published, whatever the archiver's exit
// code: packer.exe run end to end with the recording stand-in writing its small archive cut
// short and ending with 0 (what the interpreter answers under Wine for an archiver ended
// from outside) or 1 (what Windows gives one ended by taskkill /F or Task Manager), and with
// the stand-in ended from outside by this test while it writes.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/Files.h"
#include "support/Gbk.h"
#include "support/PackerFixture.h"
#include "support/Process.h"
#include "support/Unrar.h"
#include "win/UniqueHandle.h"

namespace {

constexpr long kItemNotPacked = 2;
// The run first waits for the session's turn, which the runs of tests alongside may hold.
constexpr unsigned kStartLimitMs = 200000;

class IncompleteArchive : public PackerFixture {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(PackerFixture::SetUp());
        ASSERT_NO_FATAL_FAILURE(MakePacker());
        ASSERT_TRUE(WriteSettings(L"38wf", L"真", L"日志=真"));
        ASSERT_NO_FATAL_FAILURE(WriteItemFile(L"文本\\a.txt", BytesOf("text")));
        ASSERT_TRUE(packer_->PlaceRecorder());
    }
    std::wstring ExpectedLine(const wchar_t* outcome, unsigned exitCode) const {
        return Item(L"文本").units + L"\t压缩包：" + outcome + L"\t退出码：" + std::to_wstring(exitCode);
    }
};

// The stand-in's whole archive is published, and is a RAR 5 archive unrar opens with the
// password: the cut ones below differ from it only in being cut.
TEST_F(IncompleteArchive, TheStandInsWholeArchiveIsPublished) {
    ASSERT_TRUE(packer_->SetRecorderExit(0, true));

    EXPECT_EQ(packer_->Run({Item(L"文本")}, items_), 0);

    EXPECT_EQ(LastLogLine(), ExpectedLine(L"文本（密码：38wf）.rar\t完成", 0));
    const UnrarResult listed = RunUnrar({WideText(L"lb"), WideText(L"-p38wf"), Item(L"文本（密码：38wf）.rar")});
    EXPECT_EQ(listed.exitCode, 0) << listed.output;
    EXPECT_EQ(listed.output, L"recorded.txt\n");
}

struct CutCase {
    const char* name;
    unsigned exitCode;
    unsigned dropped;  // bytes missing at the end of the archive
};
void PrintTo(const CutCase& c, std::ostream* out) { *out << c.name; }

class CutArchive : public IncompleteArchive, public ::testing::WithParamInterface<CutCase> {};

TEST_P(CutArchive, PublishesNothingAndSaysWhy) {
    ASSERT_TRUE(packer_->SetRecorderCut(GetParam().exitCode, GetParam().dropped));

    EXPECT_EQ(packer_->Run({Item(L"文本")}, items_), kItemNotPacked);

    EXPECT_EQ(LastLogLine(), ExpectedLine(L"无\t未压缩：压缩程序被意外结束，压缩包不完整，未保存", GetParam().exitCode));
    EXPECT_EQ(ListFolder(items_), L"文本");
}

// The recorder's archive ends with its file's 35-byte data area and a 32-byte end block (an
// initial value and one cipher block): 1 and 20 bytes are into the end block, 32 exactly the
// end block (every header before it reads: ended after its last file), 40 into the data area.
INSTANTIATE_TEST_SUITE_P(
    Cuts, CutArchive,
    ::testing::Values(CutCase{"LastByteExitZero", 0, 1}, CutCase{"LastByteExitOne", 1, 1},
                      CutCase{"Last20BytesExitZero", 0, 20}, CutCase{"WholeEndBlockExitZero", 0, 32},
                      CutCase{"WholeEndBlockExitOne", 1, 32}, CutCase{"IntoTheDataExitOne", 1, 40}),
    [](const auto& info) { return std::string(info.param.name); });

// Whatever of a run is still running when the test ends, however it ends, is ended, so that
// no stand-in waits out its two minutes behind a failed test.
struct EndedWithTheTest {
    const UniqueProcessInformation& run;
    const std::vector<StartedProcess>& started;
    ~EndedWithTheTest() {
        for (const StartedProcess& process : started)
            if (WaitForSingleObject(process.handle.get(), 0) != WAIT_OBJECT_0) TerminateProcess(process.handle.get(), 1);
        if (run.process && WaitForSingleObject(run.process.get(), 0) != WAIT_OBJECT_0) {
            TerminateProcess(run.process.get(), 1);
            WaitForSingleObject(run.process.get(), 10000);
        }
    }
};

// Ended from outside as Task Manager ends a program: TerminateProcess, with 0 (what Wine's
// interpreter passes on) and 1 (Windows' taskkill /F and "End task").
class EndedArchiver : public IncompleteArchive, public ::testing::WithParamInterface<unsigned> {};

TEST_P(EndedArchiver, PublishesNothingAndLeavesNothing) {
    ASSERT_TRUE(packer_->SetRecorderEnded());
    std::wstring line = L"\"" + packer_->Program().units + L"\" \"" + Item(L"文本").units + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION info{};
    ASSERT_TRUE(CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, items_.units.c_str(),
                               &startup, &info))
        << "error " << GetLastError();
    UniqueProcessInformation run;
    run.Adopt(info);
    std::vector<StartedProcess> started;
    const EndedWithTheTest ended{run, started};
    // The stand-in has written the start of its archive once the temporary archive holds its
    // headers; its process is found below packer.exe by its program's name.
    HANDLE archiver = nullptr;
    ASSERT_TRUE(WaitUntil([&] {
        started = ProcessesStartedBy(run.process.get(), run.processId);
        archiver = nullptr;  // the handles of the last look are closed
        for (const StartedProcess& process : started)
            if (_wcsicmp(process.program.c_str(), L"Rar.exe") == 0) archiver = process.handle.get();
        return archiver != nullptr && ListFolder(items_).find(L".rar") != std::wstring::npos;
    }, kStartLimitMs)) << "the stand-in never started writing; folder: " << ListFolder(items_);
    Sleep(200);  // its write is done: it sleeps after it

    ASSERT_TRUE(TerminateProcess(archiver, GetParam()));

    ASSERT_EQ(WaitForSingleObject(run.process.get(), 60000), WAIT_OBJECT_0);
    DWORD exitCode = 0;
    ASSERT_TRUE(GetExitCodeProcess(run.process.get(), &exitCode));
    EXPECT_EQ(exitCode, static_cast<DWORD>(kItemNotPacked));
    EXPECT_EQ(LastLogLine(), ExpectedLine(L"无\t未压缩：压缩程序被意外结束，压缩包不完整，未保存", GetParam()));
    EXPECT_EQ(ListFolder(items_), L"文本");
}

INSTANTIATE_TEST_SUITE_P(ExitCodes, EndedArchiver, ::testing::Values(0u, 1u),
                         [](const auto& info) { return "ExitCode" + std::to_string(info.param); });

}  // namespace
