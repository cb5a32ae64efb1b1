#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "job/files/OwnTemporaryFile.h"
#include "job/files/WriteNewFile.h"
#include "support/Files.h"
#include "support/FileBytes.h"
#include "support/TempFolder.h"

namespace {

// The span borrows the string's storage, so the string must outlive every use of the block.
std::span<const std::uint8_t> AsBlock(const std::string& bytes) {
    return {reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()};
}

// A block big enough that half of it is a real partial file.
const std::string kBlock = [] {
    std::string block(100000, '\0');
    // The values wrap at 256 (i = 37 gives 259, stored as 3), so neighbouring bytes differ and
    // misplaced data shows up better than in a constant fill.
    for (std::size_t i = 0; i < block.size(); ++i) block[i] = static_cast<char>(i * 7);
    return block;
}();

TEST(WriteNewFile, PutsTheWholeBlockUnderTheNameAndNothingElse) {
    TempFolder temp;
    const WideText path = temp / L"压缩配置.ini";

    ASSERT_TRUE(WriteNewFile(path, AsBlock(kBlock)));

    EXPECT_EQ(ReadWholeFile(path), BytesOf(kBlock));
    // The listing must equal this one name, so a leftover temporary file fails here too.
    EXPECT_EQ(ListFolder(temp.Path()), L"压缩配置.ini");
    EXPECT_TRUE(GetFileAttributesW(path.CStr()) & FILE_ATTRIBUTE_ARCHIVE);
}

// Writes cut short the ways a full disk, a lost network drive or a killed process cut them.
BOOL WINAPI HalfThenDiskFull(HANDLE file, LPCVOID data, DWORD size, LPDWORD written, LPOVERLAPPED) {
    WriteFile(file, data, size / 2, written, nullptr);
    // Set after the real write, so that this is the error code the caller finds.
    SetLastError(ERROR_DISK_FULL);
    return FALSE;
}
// Returns success with only size / 2 in written: for 100000 bytes asked, 50000 reported. Only
// comparing the count with the size reveals the cut.
BOOL WINAPI HalfReportedAsSuccess(HANDLE file, LPCVOID data, DWORD size, LPDWORD written, LPOVERLAPPED) {
    return WriteFile(file, data, size / 2, written, nullptr);
}
BOOL WINAPI NothingWritten(HANDLE, LPCVOID, DWORD, LPDWORD written, LPOVERLAPPED) {
    *written = 0;
    SetLastError(ERROR_WRITE_FAULT);
    return FALSE;
}

struct CutWriteCase {
    const char* name;
    WriteFileCall write;
};

void PrintTo(const CutWriteCase& c, std::ostream* out) { *out << c.name; }

class CutWrite : public ::testing::TestWithParam<CutWriteCase> {};

TEST_P(CutWrite, LeavesNeitherTheFileNorATemporaryOne) {
    TempFolder temp;
    const WideText path = temp / L"Rar.exe";

    EXPECT_FALSE(WriteNewFile(path, AsBlock(kBlock), GetParam().write));

    EXPECT_EQ(ListFolder(temp.Path()), L"");
}

// Shared by the CutWrite and CutReplace suites, so a case added here runs against both writers.
const CutWriteCase kCutWrites[] = {{"HalfThenDiskFull", HalfThenDiskFull},
                                   {"HalfReportedAsSuccess", HalfReportedAsSuccess},
                                   {"NothingWritten", NothingWritten}};

INSTANTIATE_TEST_SUITE_P(Cases, CutWrite, ::testing::ValuesIn(kCutWrites),
                         [](const auto& info) { return std::string(info.param.name); });

// Another instance finishes the same file while this one is still writing.
WideText g_rivalTarget;
// The signature has no room for a path, hence the global. The block itself is written in full, so
// the expected failure can come only from the target name being taken.
BOOL WINAPI RivalFinishesFirst(HANDLE file, LPCVOID data, DWORD size, LPDWORD written, LPOVERLAPPED) {
    WriteWholeFile(g_rivalTarget, BytesOf("the rival's bytes"));
    return WriteFile(file, data, size, written, nullptr);
}

TEST(WriteNewFile, KeepsAFileThatAppearedMeanwhile) {
    TempFolder temp;
    const WideText path = temp / L"注释.txt";
    // Must be set before the call below, which runs the rival from inside its write.
    g_rivalTarget = path;

    EXPECT_FALSE(WriteNewFile(path, AsBlock(kBlock), RivalFinishesFirst));

    EXPECT_EQ(ReadWholeFile(path), BytesOf("the rival's bytes"));
    EXPECT_EQ(ListFolder(temp.Path()), L"注释.txt");
}

TEST(ReplaceWholeFile, PutsTheNewBytesInPlaceOfTheOld) {
    TempFolder temp;
    const WideText path = temp / L"日志.txt";
    ASSERT_TRUE(WriteWholeFile(path, BytesOf("old")));

    ASSERT_TRUE(ReplaceWholeFile(path, AsBlock(kBlock)));

    EXPECT_EQ(ReadWholeFile(path), BytesOf(kBlock));
    EXPECT_EQ(ListFolder(temp.Path()), L"日志.txt");
}

TEST(ReplaceWholeFile, MakesAMissingFile) {
    TempFolder temp;
    const WideText path = temp / L"日志.txt";

    ASSERT_TRUE(ReplaceWholeFile(path, AsBlock(kBlock)));

    EXPECT_EQ(ReadWholeFile(path), BytesOf(kBlock));
}

class CutReplace : public ::testing::TestWithParam<CutWriteCase> {};

TEST_P(CutReplace, LeavesTheOldFileAsItWas) {
    TempFolder temp;
    const WideText path = temp / L"日志.txt";
    ASSERT_TRUE(WriteWholeFile(path, BytesOf("old")));

    // The old bytes can survive a cut write only if they stay untouched until the new block is
    // complete.
    EXPECT_FALSE(ReplaceWholeFile(path, AsBlock(kBlock), GetParam().write));

    EXPECT_EQ(ReadWholeFile(path), BytesOf("old"));
    EXPECT_EQ(ListFolder(temp.Path()), L"日志.txt");
}

INSTANTIATE_TEST_SUITE_P(Cases, CutReplace, ::testing::ValuesIn(kCutWrites),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(WriteNewFile, FailsQuietlyWhereNoFileCanBeMade) {
    TempFolder temp;
    // The parent folder does not exist; the empty listing below shows that it is not created
    // either.
    EXPECT_FALSE(WriteNewFile(temp / L"missing\\Rar.exe", AsBlock(kBlock)));

    EXPECT_EQ(ListFolder(temp.Path()), L"");
}

}  // namespace

// The owner of a run's file removes it when it goes, a long path too; an empty path owns
// nothing and removes nothing.
TEST(OwnTemporaryFile, RemovesItsFileAndAnEmptyPathOwnsNothing) {
    TempFolder temp;
    const WideText path = temp / L"临时.rar";
    ASSERT_TRUE(WriteWholeFile(path, BytesOf("partial")));
    {
        // The owner takes over a file that already exists; the inner scope ends its life before
        // the check that the file is gone.
        const UniqueTemporaryFile owned = OwnTemporaryFile(path);
        EXPECT_TRUE(owned);
    }
    EXPECT_EQ(GetFileAttributesW(path.CStr()), INVALID_FILE_ATTRIBUTES);

    const UniqueTemporaryFile none = OwnTemporaryFile(WideText{});
    EXPECT_FALSE(none);
}
