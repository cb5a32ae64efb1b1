#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "job/data/ProgramPath.h"
#include "support/Gbk.h"
#include "support/Process.h"
#include "support/TempFolder.h"

namespace {

TEST(ProgramPath, IsTheFolderOfTheRunningExecutable) {
    EXPECT_EQ(ProgramFolder(ProgramPath()), BuildPath(L"tests\\job"));
}

// A path longer than MAX_PATH, handed out the way GetModuleFileNameW does: as much as fits
// with a NUL, answering the buffer size and ERROR_INSUFFICIENT_BUFFER when cut.
const std::wstring kLongFolder = L"C:\\" + std::wstring(300, L'a') + L"\\" + std::wstring(300, L'b');

DWORD WINAPI LongModuleFileName(HMODULE, LPWSTR buffer, DWORD size) {
    const std::wstring path = kLongFolder + L"\\packer.exe";
    if (path.size() < size) {
        path.copy(buffer, path.size());
        buffer[path.size()] = L'\0';
        return static_cast<DWORD>(path.size());
    }
    path.copy(buffer, size - 1);
    buffer[size - 1] = L'\0';
    SetLastError(ERROR_INSUFFICIENT_BUFFER);
    return size;
}

TEST(ProgramPath, ReadsAPathLongerThanMaxPathWhole) {
    // The stand-in above must answer a cut as the platform does.
    wchar_t small[8];
    SetLastError(0);
    EXPECT_EQ(GetModuleFileNameW(nullptr, small, 8), 8u);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INSUFFICIENT_BUFFER));

    EXPECT_EQ(ProgramFolder(ProgramPath(LongModuleFileName)).units, kLongFolder);
}

DWORD WINAPI FailingModuleFileName(HMODULE, LPWSTR, DWORD) { return 0; }

// Without the executable's path the job still gets a folder: the current folder, in
// ProgramFolder's form (no trailing backslash, also for a drive's root).
// Puts the current folder back, so that the temporary folder can go.
struct CurrentFolderRestorer {
    wchar_t saved[MAX_PATH]{};
    CurrentFolderRestorer() { GetCurrentDirectoryW(MAX_PATH, saved); }
    ~CurrentFolderRestorer() { SetCurrentDirectoryW(saved); }
};

TEST(ProgramPath, FallsBackToTheCurrentDirectory) {
    TempFolder temp;
    CurrentFolderRestorer restorer;

    ASSERT_TRUE(SetCurrentDirectoryW(temp.Path().CStr()));
    EXPECT_EQ(ProgramFolder(ProgramPath(FailingModuleFileName)), temp.Path());
    ASSERT_TRUE(SetCurrentDirectoryW(L"C:\\"));
    EXPECT_EQ(ProgramFolder(ProgramPath(FailingModuleFileName)).units, L"C:");
}

TEST(ProgramPath, FallbackKeepsAFolderNameEndingInATrailByteBackslash) {
    TempFolder temp;
    CurrentFolderRestorer restorer;
    // 淺 is 9C 5C in code page 936: there the folder's path ends in a 5C byte that is half of
    // a character.
    const WideText folder = temp / L"目录淺";
    ASSERT_TRUE(ViewOf(GbkBytes(folder.units)).ends_with("\x9C\x5C"));
    ASSERT_TRUE(CreateDirectoryW(folder.CStr(), nullptr));

    ASSERT_TRUE(SetCurrentDirectoryW(folder.CStr()));
    EXPECT_EQ(ProgramFolder(ProgramPath(FailingModuleFileName)), folder);
}

}  // namespace
