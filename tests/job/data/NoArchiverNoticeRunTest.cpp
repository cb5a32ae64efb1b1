// The first thing a new user does, a double-click on packer.exe built without an archiver, on
// a computer without WinRAR: a notification says what is missing, with no 进度提示 set, on a
// desktop that has a notification area (a Wine desktop on the virtual X display). It runs
// alone: a WinRAR another test registers meanwhile would be found.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "job/report/ProgressIcon.h"
#include "support/Files.h"
#include "support/Gbk.h"
#include "support/PackerFixture.h"
#include "support/ScopedEnvironment.h"
#include "support/VirtualDesktop.h"

namespace {

constexpr ULONGLONG kRunLimitMs = 60000;
constexpr DWORD kLookEveryMs = 50;

class NoArchiverNotice : public PackerFixture {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(PackerFixture::SetUp());
        ASSERT_TRUE(desktop_.Ready()) << desktop_.Error();
        // The usual folders of WinRAR are the test's own, and hold none.
        for (const wchar_t* name : {L"ProgramFiles", L"ProgramW6432", L"ProgramFiles(x86)", L"LOCALAPPDATA"})
            environment_.push_back(std::make_unique<ScopedEnvironment>(name, temp_.Path().units));
        ASSERT_NO_FATAL_FAILURE(MakePacker(L"packer", DataFolder::Prepared, PackerBuild::WithoutArchiver));
        ASSERT_TRUE(WriteSettings(L"38wf", L"假", L"日志=真"));
    }

    VirtualDesktop desktop_;
    std::vector<std::unique_ptr<ScopedEnvironment>> environment_;
};

TEST_F(NoArchiverNotice, ADoubleClickSaysWhatIsMissing) {
    const std::wstring words = std::wstring(L"找不到压缩程序：请安装 WinRAR，或把 Rar.exe 放进 data 文件夹");
    const ULONGLONG start = GetTickCount64();
    const UniqueProcessInformation run =
        desktop_.Start(L"\"" + packer_->Program().units + L"\"", items_.units);
    ASSERT_TRUE(run.process);

    std::size_t mostIcons = 0;
    bool told = false;
    bool ended = false;
    for (const ULONGLONG end = GetTickCount64() + kRunLimitMs; !ended && GetTickCount64() < end;) {
        mostIcons = std::max(mostIcons, desktop_.Windows(kProgressWindowClass, run.processId).size());
        for (const std::wstring& tip : desktop_.ShellTooltips()) told = told || tip.find(words) != std::wstring::npos;
        ended = WaitForSingleObject(run.process.get(), kLookEveryMs) == WAIT_OBJECT_0;
    }
    if (!ended) TerminateProcess(run.process.get(), 1);
    ASSERT_TRUE(ended);
    const ULONGLONG endedAt = GetTickCount64();
    DWORD exitCode = 1;
    GetExitCodeProcess(run.process.get(), &exitCode);

    EXPECT_EQ(exitCode, 0u);
    EXPECT_EQ(mostIcons, 1u) << "no notification";
    EXPECT_TRUE(told) << "the notification does not say what is missing";
    EXPECT_GE(endedAt - start, kNoticeMs / 2) << "the notice was not kept to be read";
    EXPECT_FALSE(PathExists(packer_->Data() + WideText{L"\\Rar.exe"}));
}

}  // namespace
