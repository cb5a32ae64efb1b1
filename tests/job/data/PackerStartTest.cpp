// packer.exe itself, copied into a folder of the test's own and run there without an item
// (as a double-click starts it): what its start leaves in the data folder beside it.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "job/ExpectedDataFiles.h"
#include "job/data/ArchiverPayload.h"
#include "support/Files.h"
#include "support/Gbk.h"
#include "support/PackerFolder.h"
#include "support/Process.h"
#include "support/ScopedEnvironment.h"
#include "support/TempFolder.h"

namespace {

Bytes PayloadBytes() {
    const auto payload = ArchiverPayload();
    return Bytes{{payload.begin(), payload.end()}};
}

std::uint64_t LastWriteTime(const WideText& path) {
    WIN32_FILE_ATTRIBUTE_DATA data{};
    if (!GetFileAttributesExW(path.CStr(), GetFileExInfoStandard, &data)) return 0;
    return (std::uint64_t{data.ftLastWriteTime.dwHighDateTime} << 32) | data.ftLastWriteTime.dwLowDateTime;
}

class PackerStart : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(PayloadBytes().Empty()) << "the test program must carry the archiver payload";
        ASSERT_TRUE(folder.Ready());
    }

    long Run() const { return folder.Run({}, temp.Path()); }
    WideText InData(const WideText& name) const { return temp / L"data" / name.units; }

    void ExpectDefaultDataFolder() const {
        EXPECT_EQ(ListFolder(temp / L"data"), CompleteListing());
        EXPECT_EQ(Hex(ReadWholeFile(InData(SettingsName())).value_or(Bytes())), DefaultSettingsHex());
        EXPECT_EQ(Hex(ReadWholeFile(InData(CommentName())).value_or(Bytes())), kDefaultCommentHex);
        EXPECT_TRUE(ReadWholeFile(InData(ArchiverName())) == PayloadBytes()) << "Rar.exe differs from the payload";
    }

    TempFolder temp;
    const PackerFolder folder{temp.Path(), DataFolder::Missing};
};

TEST_F(PackerStart, FirstRunWritesTheDefaultsAndASecondRunWritesNothing) {
    ASSERT_EQ(Run(), 0);
    ExpectDefaultDataFolder();

    const Bytes edited = GbkBytes(L"[初始化]\r\n密码=mine\r\n文件名带密码=假");
    ASSERT_TRUE(WriteWholeFile(InData(SettingsName()), edited));
    const std::uint64_t settingsTime = LastWriteTime(InData(SettingsName()));
    const std::uint64_t commentTime = LastWriteTime(InData(CommentName()));
    const std::uint64_t archiverTime = LastWriteTime(InData(ArchiverName()));

    ASSERT_EQ(Run(), 0);

    EXPECT_EQ(ReadWholeFile(InData(SettingsName())), edited);
    EXPECT_EQ(LastWriteTime(InData(SettingsName())), settingsTime);
    EXPECT_EQ(LastWriteTime(InData(CommentName())), commentTime);
    EXPECT_EQ(LastWriteTime(InData(ArchiverName())), archiverTime);
    EXPECT_EQ(ListFolder(temp / L"data"), CompleteListing());
}

TEST_F(PackerStart, OnlyTheDeletedCommentComesBack) {
    ASSERT_EQ(Run(), 0);
    ASSERT_TRUE(WriteWholeFile(InData(ArchiverName()), BytesOf("another build")));
    ASSERT_TRUE(DeleteFileW(InData(CommentName()).CStr()));

    ASSERT_EQ(Run(), 0);

    EXPECT_EQ(Hex(ReadWholeFile(InData(CommentName())).value_or(Bytes())), kDefaultCommentHex);
    EXPECT_EQ(ReadWholeFile(InData(ArchiverName())), BytesOf("another build"));
    EXPECT_EQ(Hex(ReadWholeFile(InData(SettingsName())).value_or(Bytes())), DefaultSettingsHex());
}

// "data" taken by a file: no data folder can be made beside packer.exe, so the user's own
// is, with the defaults, and the file stays as it is.
TEST_F(PackerStart, AFileNamedDataSendsTheDataFolderToTheUsersFolder) {
    ASSERT_TRUE(WriteWholeFile(temp / L"data", BytesOf("not a folder")));
    ASSERT_TRUE(MakeFolder(temp / L"appdata"));
    const ScopedEnvironment appData(L"APPDATA", (temp / L"appdata").units);

    EXPECT_EQ(Run(), 0);

    EXPECT_EQ(ReadWholeFile(temp / L"data"), BytesOf("not a folder"));
    EXPECT_EQ(ListFolder(temp.Path()), L"appdata|data|packer.exe");
    const WideText userData = temp / L"appdata" / L"packer" / L"data";
    EXPECT_EQ(ListFolder(userData), CompleteListing());
    EXPECT_EQ(Hex(ReadWholeFile(userData / SettingsName().units).value_or(Bytes())), DefaultSettingsHex());
}

// Instances share the data folder without coordination: whoever finishes a file first
// wins, the others leave no trace, and no file is ever seen half written.
TEST_F(PackerStart, EightInstancesAtOnceLeaveThreeCompleteFiles) {
    const std::vector<long> codes = RunTogether(WideText{L"\"" + folder.Program().units + L"\""}, temp.Path(), 8);

    EXPECT_EQ(codes, std::vector<long>(8, 0));
    ExpectDefaultDataFolder();
}

}  // namespace
