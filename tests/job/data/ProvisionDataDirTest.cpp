#include <windows.h>

#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "job/ExpectedDataFiles.h"
#include "job/data/ArchiverPayload.h"
#include "job/settings/DefaultSettingsFile.h"
#include "job/data/ProvisionDataDir.h"
#include "job/settings/Settings.h"
#include "job/settings/SettingsFile.h"
#include "support/Files.h"
#include "support/Gbk.h"
#include "support/TempFolder.h"

namespace {

std::string PayloadBytes() {
    const auto payload = ArchiverPayload();
    return {reinterpret_cast<const char*>(payload.data()), payload.size()};
}

// Every write the provisioning makes, in order: which default it wrote, and which real
// (non-temporary) names the data folder held at that moment.
std::vector<std::string> g_writes;
Text g_dataFolder;

std::string RealNames(const std::string& listing) {
    std::string names;
    std::istringstream entries(listing);
    for (std::string name; std::getline(entries, name, '|');)
        if (!name.ends_with(".tmp")) names += (names.empty() ? "" : "|") + name;
    return names;
}

BOOL WINAPI RecordingWrite(HANDLE file, LPCVOID data, DWORD size, LPDWORD written, LPOVERLAPPED overlapped) {
    const std::string block(static_cast<const char*>(data), size);
    const std::string what = block == BytesOfHex(DefaultSettingsHex()) ? "settings"
                           : block == BytesOfHex(kDefaultCommentHex)   ? "comment"
                           : block == PayloadBytes()                   ? "archiver"
                                                                       : "other";
    g_writes.push_back(what + " beside [" + RealNames(ListFolder(g_dataFolder)) + "]");
    return WriteFile(file, data, size, written, overlapped);
}

class DataFolder : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(PayloadBytes().empty()) << "the test program must carry the archiver payload";
        dataDir = temp.Path() + Text("\\data\\");
        g_dataFolder = temp / Text("data");
        g_writes.clear();
    }
    Text InData(const Text& name) const { return dataDir + name; }

    TempFolder temp;
    Text dataDir;
};

struct Entry {
    const char8_t* name;
    const char* content;  // nullptr: a folder of that name
};

struct ProvisionCase {
    const char* name;
    std::vector<Entry> existing;
    std::vector<const char8_t*> writes;  // as g_writes records them
};

void PrintTo(const ProvisionCase& c, std::ostream* out) { *out << c.name; }

class Provisioning : public DataFolder, public ::testing::WithParamInterface<ProvisionCase> {};

TEST_P(Provisioning, WritesEachMissingFileInOrderAndLeavesTheRest) {
    const ProvisionCase& c = GetParam();
    if (!c.existing.empty()) {
        ASSERT_TRUE(MakeFolder(g_dataFolder));
    }
    for (const Entry& entry : c.existing) {
        ASSERT_TRUE(entry.content ? WriteWholeFile(InData(Gbk(entry.name)), entry.content)
                                  : MakeFolder(InData(Gbk(entry.name))));
    }

    ProvisionDataDir(AsWide(dataDir), RecordingWrite);

    std::vector<std::string> expectedWrites;
    for (const char8_t* write : c.writes) expectedWrites.push_back(Gbk(write).Bytes());
    EXPECT_EQ(g_writes, expectedWrites);

    const std::pair<Text, std::string> defaults[] = {{SettingsName(), BytesOfHex(DefaultSettingsHex())},
                                                     {CommentName(), BytesOfHex(kDefaultCommentHex)},
                                                     {ArchiverName(), PayloadBytes()}};
    for (const auto& [name, bytes] : defaults) {
        const Entry* kept = nullptr;
        for (const Entry& entry : c.existing)
            if (Gbk(entry.name) == name) kept = &entry;
        if (!kept) {
            EXPECT_EQ(ReadWholeFile(InData(name)), bytes) << name.Bytes();
        } else if (kept->content) {
            EXPECT_EQ(ReadWholeFile(InData(name)), std::string(kept->content)) << name.Bytes();
        } else {
            EXPECT_EQ(GetFileAttributesA(InData(name).CStr()), static_cast<DWORD>(FILE_ATTRIBUTE_DIRECTORY));
        }
    }
    EXPECT_EQ(ListFolder(g_dataFolder), CompleteListing());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Provisioning,
    ::testing::Values(
        ProvisionCase{"FirstRun", {},
                      {u8"settings beside []", u8"comment beside [压缩配置.ini]",
                       u8"archiver beside [压缩配置.ini|注释.txt]"}},
        ProvisionCase{"AllPresentAndEdited",
                      {{u8"压缩配置.ini", "[x]\r\ny=1"}, {u8"注释.txt", "mine"}, {u8"Rar.exe", "another build"}},
                      {}},
        ProvisionCase{"OnlyCommentMissing",
                      {{u8"压缩配置.ini", "[x]\r\ny=1"}, {u8"Rar.exe", "another build"}},
                      {u8"comment beside [Rar.exe|压缩配置.ini]"}},
        ProvisionCase{"FolderWhereArchiverGoes", {{u8"Rar.exe", nullptr}},
                      {u8"settings beside [Rar.exe]", u8"comment beside [Rar.exe|压缩配置.ini]"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DataFolder, FirstRunReadsTheDefaultsItJustWrote) {
    ProvisionDataDir(AsWide(dataDir));

    const Settings settings = ReadSettingsFile(AsWide(InData(SettingsName()))).defaults;
    EXPECT_EQ(AsGbk(settings.password).Bytes(), BytesOfHex(PACKER_DEFAULT_PASSWORD_HEX));
    EXPECT_TRUE(settings.nameShowsPassword);
}

// The one thing the system's code page decides: a Chinese Windows gets the settings file in
// code page 936, byte for byte as always; any other one gets the same text as UTF-8 with a
// byte-order mark, which its Notepad shows right. Both read back alike.
TEST(DefaultSettingsFile, CodePage936OnAChineseWindowsUtf8WithMarkElsewhere) {
    const Bytes chinese = DefaultSettingsFile(936);
    EXPECT_EQ(Hex(std::string(chinese.data.begin(), chinese.data.end())), Hex(BytesOfHex(DefaultSettingsHex())));
    const std::string utf8 = "\xEF\xBB\xBF" + Utf8(u8"[初始化]\r\n密码=") + BytesOfHex(PACKER_DEFAULT_PASSWORD_HEX) +
                             Utf8(u8"\r\n文件名带密码=真");
    for (const unsigned codePage : {1252u, 932u, 950u, 65001u}) {
        const Bytes file = DefaultSettingsFile(codePage);
        EXPECT_EQ(Hex(std::string(file.data.begin(), file.data.end())), Hex(utf8)) << codePage;
    }
    TempFolder temp;
    for (const unsigned codePage : {936u, 1252u}) {
        const Text path = temp / Text(std::to_string(codePage).c_str());
        const Bytes file = DefaultSettingsFile(codePage);
        ASSERT_TRUE(WriteWholeFile(path, std::string(file.data.begin(), file.data.end())));
        const Settings settings = ReadSettingsFile(AsWide(path)).defaults;
        EXPECT_EQ(AsGbk(settings.password).Bytes(), BytesOfHex(PACKER_DEFAULT_PASSWORD_HEX)) << codePage;
        EXPECT_TRUE(settings.nameShowsPassword) << codePage;
    }
}

TEST_F(DataFolder, NoPayloadWritesNoArchiverAndAPayloadLaterDoes) {
    ProvisionDataDir(AsWide(dataDir), RecordingWrite, {});

    EXPECT_EQ(g_writes, (std::vector<std::string>{Gbk(u8"settings beside []").Bytes(),
                                                  Gbk(u8"comment beside [压缩配置.ini]").Bytes()}));
    EXPECT_EQ(ListFolder(g_dataFolder), (SettingsName() + Text("|") + CommentName()).Bytes());

    ProvisionDataDir(AsWide(dataDir), RecordingWrite);

    const std::optional<std::string> archiver = ReadWholeFile(InData(ArchiverName()));
    ASSERT_TRUE(archiver.has_value());
    // Compared as a whole: on a mismatch, printing the payload would bury the message.
    EXPECT_TRUE(*archiver == PayloadBytes())
        << archiver->size() << " bytes, not the payload's " << PayloadBytes().size();
}

TEST_F(DataFolder, AFileNamedDataTakesItsPlace) {
    ASSERT_TRUE(WriteWholeFile(g_dataFolder, "not a folder"));

    ProvisionDataDir(AsWide(dataDir), RecordingWrite);

    EXPECT_TRUE(g_writes.empty());
    EXPECT_EQ(ReadWholeFile(g_dataFolder), "not a folder");
    EXPECT_EQ(ListFolder(temp.Path()), "data");
}

TEST_F(DataFolder, AFolderThatCannotBeMadeLeavesNothing) {
    dataDir = temp.Path() + Text("\\missing\\data\\");

    ProvisionDataDir(AsWide(dataDir), RecordingWrite);

    EXPECT_TRUE(g_writes.empty());
    EXPECT_EQ(ListFolder(temp.Path()), "");
}

}  // namespace
