/*
 * Runs ProvisionDataDir on a data folder inside a temporary folder and checks which defaults it
 * writes, in what order, and what it leaves alone. RecordingWrite goes in as the write function:
 * it logs each block to g_writes with the names then in g_dataFolder, and passes the write on to
 * WriteFile. Both globals are reset in the fixture's SetUp, so a test sees only its own writes.
 * The parameterized cases compare the log first and the folder on disk afterwards; the single
 * tests cover a missing payload and a folder that cannot be made.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "job/ExpectedDataFiles.h"
#include "job/data/ArchiverPayload.h"
#include "job/data/ProvisionDataDir.h"
#include "job/settings/Settings.h"
#include "job/settings/SettingsFile.h"
#include "support/Files.h"
#include "support/FileBytes.h"
#include "support/Gbk.h"
#include "support/TempFolder.h"

namespace {

Bytes PayloadBytes() {
    const auto payload = ArchiverPayload();
    return Bytes{{payload.begin(), payload.end()}};
}

// Every write the provisioning makes, in order: which default it wrote, and which real
// (non-temporary) names the data folder held at that moment.
std::vector<std::wstring> g_writes;
// Global because RecordingWrite must keep WriteFile's signature and has no parameter for a folder.
WideText g_dataFolder;

// Splits the listing at each | and joins it again without the .tmp names: "Rar.exe|x.tmp" gives
// "Rar.exe", and an empty listing gives an empty string.
std::wstring RealNames(const std::wstring& listing) {
    std::wstring names;
    std::wistringstream entries(listing);
    for (std::wstring name; std::getline(entries, name, L'|');)
        if (!name.ends_with(L".tmp")) names += (names.empty() ? L"" : L"|") + name;
    return names;
}

// A block is recognised by its whole content, so a default written in several pieces would be
// logged as "other" for each piece and fail the comparison.
BOOL WINAPI RecordingWrite(HANDLE file, LPCVOID data, DWORD size, LPDWORD written, LPOVERLAPPED overlapped) {
    const auto* first = static_cast<const std::uint8_t*>(data);
    const Bytes block{{first, first + size}};
    const std::wstring what = block == BytesOfHex(DefaultSettingsHex()) ? L"settings"
                            : block == BytesOfHex(kDefaultCommentHex)   ? L"comment"
                            : block == PayloadBytes()                   ? L"archiver"
                                                                        : L"other";
    // Listed before the bytes are written: "comment beside [压缩配置.ini]" shows that the settings
    // already had their final name when the comment's write began.
    g_writes.push_back(what + L" beside [" + RealNames(ListFolder(g_dataFolder)) + L"]");
    return WriteFile(file, data, size, written, overlapped);
}

class DataFolder : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(PayloadBytes().Empty()) << "the test program must carry the archiver payload";
        // The trailing backslash matters: InData appends the name directly. The folder is not
        // created here, so a test starts without one.
        dataDir = WideText{temp.Path().units + L"\\data\\"};
        g_dataFolder = temp / L"data";
        g_writes.clear();
    }
    WideText InData(const WideText& name) const { return dataDir + name; }

    TempFolder temp;
    WideText dataDir;
};

struct Entry {
    const wchar_t* name;
    const char* content;  // nullptr: a folder of that name
};

struct ProvisionCase {
    const char* name;
    std::vector<Entry> existing;
    std::vector<std::wstring> writes;  // as g_writes records them
};

// GoogleTest finds this by argument type and prints the case's name for a parameter.
void PrintTo(const ProvisionCase& c, std::ostream* out) { *out << c.name; }

// DataFolder is already a Test, so only the parameter interface is added; TestWithParam would
// bring in a second Test base.
class Provisioning : public DataFolder, public ::testing::WithParamInterface<ProvisionCase> {};

TEST_P(Provisioning, WritesEachMissingFileInOrderAndLeavesTheRest) {
    const ProvisionCase& c = GetParam();
    // With nothing existing, the folder itself stays missing and ProvisionDataDir has to make it.
    if (!c.existing.empty()) {
        ASSERT_TRUE(MakeFolder(g_dataFolder));
    }
    for (const Entry& entry : c.existing) {
        ASSERT_TRUE(entry.content ? WriteWholeFile(InData(WideText{entry.name}), BytesOf(entry.content))
                                  : MakeFolder(InData(WideText{entry.name})));
    }

    ProvisionDataDir(dataDir, RecordingWrite);

    EXPECT_EQ(g_writes, c.writes);

    const std::pair<WideText, Bytes> defaults[] = {{SettingsName(), BytesOfHex(DefaultSettingsHex())},
                                                     {CommentName(), BytesOfHex(kDefaultCommentHex)},
                                                     {ArchiverName(), PayloadBytes()}};
    for (const auto& [name, bytes] : defaults) {
        // Stays null when the case did not put this name there, and then the default's bytes are
        // expected.
        const Entry* kept = nullptr;
        for (const Entry& entry : c.existing)
            if (WideText{entry.name} == name) kept = &entry;
        if (!kept) {
            EXPECT_EQ(ReadWholeFile(InData(name)), bytes) << name.units;
        } else if (kept->content) {
            EXPECT_EQ(ReadWholeFile(InData(name)), BytesOf(kept->content)) << name.units;
        } else {
            // Still a folder, with no other attribute set.
            EXPECT_EQ(GetFileAttributesW(InData(name).CStr()), static_cast<DWORD>(FILE_ATTRIBUTE_DIRECTORY));
        }
    }
    // The whole listing must match, so a leftover temporary file fails here too.
    EXPECT_EQ(ListFolder(g_dataFolder), CompleteListing());
}

// A folder named Rar.exe counts as present: no archiver write is expected in that case.
INSTANTIATE_TEST_SUITE_P(
    Cases, Provisioning,
    ::testing::Values(
        ProvisionCase{"FirstRun", {},
                      {L"settings beside []", L"comment beside [压缩配置.ini]",
                       L"archiver beside [压缩配置.ini|注释.txt]"}},
        ProvisionCase{"AllPresentAndEdited",
                      {{L"压缩配置.ini", "[x]\r\ny=1"}, {L"注释.txt", "mine"}, {L"Rar.exe", "another build"}},
                      {}},
        ProvisionCase{"OnlyCommentMissing",
                      {{L"压缩配置.ini", "[x]\r\ny=1"}, {L"Rar.exe", "another build"}},
                      {L"comment beside [Rar.exe|压缩配置.ini]"}},
        ProvisionCase{"FolderWhereArchiverGoes", {{L"Rar.exe", nullptr}},
                      {L"settings beside [Rar.exe]", L"comment beside [Rar.exe|压缩配置.ini]"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DataFolder, FirstRunReadsTheDefaultsItJustWrote) {
    // Called without a write function, so the default one is used.
    ProvisionDataDir(dataDir);

    const Settings settings = ReadSettingsFile(InData(SettingsName())).defaults;
    EXPECT_EQ(GbkBytes(settings.password.units), BytesOfHex(PACKER_DEFAULT_PASSWORD_HEX));
    EXPECT_TRUE(settings.nameShowsPassword);
}

TEST_F(DataFolder, NoPayloadWritesNoArchiverAndAPayloadLaterDoes) {
    // The empty third argument stands in for the payload; the later call omits it and gets the
    // built-in one.
    ProvisionDataDir(dataDir, RecordingWrite, {});

    EXPECT_EQ(g_writes, (std::vector<std::wstring>{L"settings beside []", L"comment beside [压缩配置.ini]"}));
    EXPECT_EQ(ListFolder(g_dataFolder), Listing({SettingsName().units, CommentName().units}));

    ProvisionDataDir(dataDir, RecordingWrite);

    const std::optional<Bytes> archiver = ReadWholeFile(InData(ArchiverName()));
    ASSERT_TRUE(archiver.has_value());
    // Compared as a whole: on a mismatch, printing the payload would bury the message.
    EXPECT_TRUE(*archiver == PayloadBytes())
        << archiver->Size() << " bytes, not the payload's " << PayloadBytes().Size();
}

TEST_F(DataFolder, AFileNamedDataTakesItsPlace) {
    ASSERT_TRUE(WriteWholeFile(g_dataFolder, BytesOf("not a folder")));

    ProvisionDataDir(dataDir, RecordingWrite);

    EXPECT_TRUE(g_writes.empty());
    EXPECT_EQ(ReadWholeFile(g_dataFolder), BytesOf("not a folder"));
    EXPECT_EQ(ListFolder(temp.Path()), L"data");
}

TEST_F(DataFolder, AFolderThatCannotBeMadeLeavesNothing) {
    // The parent folder does not exist either, and the empty listing below shows that it is not
    // created on the way.
    dataDir = WideText{temp.Path().units + L"\\missing\\data\\"};

    ProvisionDataDir(dataDir, RecordingWrite);

    EXPECT_TRUE(g_writes.empty());
    EXPECT_EQ(ListFolder(temp.Path()), L"");
}

}  // namespace
