// One item packed in this process, with the recording stand-in as the data folder's Rar.exe
// (or the bridge to the real archiver, where the archive's content is the promise): the whole
// step from its names to the published archive, on real files in a folder of the test's own,
// and the reasons it stops before the archiver runs.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "job/data/ChooseArchiver.h"
#include "job/data/InstalledArchivers.h"
#include "job/data/ProgramPath.h"
#include "job/files/TemporaryNames.h"
#include "job/item/DroppedItem.h"
#include "job/item/RunItem.h"
#include "job/packing/PackItem.h"
#include "job/settings/Settings.h"
#include "job/settings/SettingsFile.h"
#include "support/Files.h"
#include "support/Gbk.h"
#include "support/OpenedArchive.h"
#include "support/PackerFolder.h"
#include "support/Recorded.h"
#include "support/TempFolder.h"
#include "support/ToolPaths.h"
#include "text/CodePage.h"

namespace {

// The archiver takes at most 64 threads; the packing asks for one per logical processor.
std::wstring ThreadSwitch() {
    const DWORD processors = GetActiveProcessorCount(ALL_PROCESSOR_GROUPS);
    return L"-mt" + std::to_wstring(std::min<DWORD>(processors, 64));
}

std::wstring CurrentFolderNow() {
    wchar_t buffer[MAX_PATH * 2] = {};
    GetCurrentDirectoryW(MAX_PATH * 2, buffer);
    return buffer;
}

class PackItemInProcess : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(MakeFolder(data_));
        ASSERT_TRUE(MakeFolder(items_));
        ASSERT_TRUE(PlaceRecorder(data_));
        ASSERT_TRUE(WriteWholeFile(data_ / L"注释.txt", Utf8(L"注释")));
        ASSERT_TRUE(SetRecorderExit("0\nwrite\n"));
        ASSERT_NO_FATAL_FAILURE(WriteSettings(L"38wf", L"真"));
    }

    // The settings file, and the settings the program reads from it.
    void WriteSettings(const wchar_t* password, const wchar_t* nameShowsPassword, const wchar_t* moreLines = L"") {
        const std::wstring text = std::wstring(L"[初始化]\r\n密码=") + password + L"\r\n文件名带密码=" +
                                  nameShowsPassword + L"\r\n" + moreLines;
        ASSERT_TRUE(WriteWholeFile(data_ / L"压缩配置.ini", GbkBytes(text)));
        settings_ = ReadSettingsFile(data_ + WideText{L"\\压缩配置.ini"}).defaults;
    }
    bool SetRecorderExit(const std::string& content) const {
        return WriteWholeFile(data_ / L"recorder-exit.txt", BytesOf(content));
    }

    PackOutcome Pack(const std::wstring& path) const {
        const std::optional<DroppedItem> item = ReadRunItem(WideText{path}).item;
        EXPECT_NE(item, std::nullopt);
        return item ? PackItem(*item, Inputs()) : PackOutcome();
    }
    std::optional<std::vector<std::wstring>> Recorded() const { return ReadRecordedArgs(data_); }
    // What the run hands every item: this program's folder, the test's data folder, its
    // settings, and the processors as Windows counts them (as WMI does, under Wine). The
    // archiver is the data folder's, as a build that carries one chooses it.
    PackingInputs Inputs() const {
        const WideText dataDir = data_ + WideText{L"\\"};
        return PackingInputs{.programFolder = ProgramFolder(ProgramPath()),
                             .dataDir = dataDir,
                             .archiver = ChooseArchiver(dataDir, true, InstalledArchivers),
                             .settings = settings_,
                             .logicalProcessors = static_cast<int>(GetActiveProcessorCount(ALL_PROCESSOR_GROUPS))};
    }

    TempFolder temp_;
    const WideText data_ = temp_ / L"data";
    const WideText items_ = temp_ / L"items";
    Settings settings_;
};

TEST_F(PackItemInProcess, PacksTheItemIntoAnArchiveBesideIt) {
    const WideText item = items_ + WideText{L"\\报告 2024.docx"};
    ASSERT_TRUE(WriteWholeFile(item, BytesOf("report")));
    const std::wstring current = CurrentFolderNow();

    const PackOutcome outcome = Pack(item.units);

    EXPECT_EQ(outcome.why, NoArchiveBecause::Unstated);
    EXPECT_EQ(outcome.exitCode, 0u);
    EXPECT_EQ(outcome.volumes, 0u);
    ASSERT_NE(outcome.archive, std::nullopt);
    EXPECT_EQ(Utf8Of(outcome.archive->units), Utf8Of(items_.units + std::wstring(L"\\报告 2024（密码：38wf）.rar")));
    // What the archiver was told: the temporary archive and the comment copy of one attempt
    // beside the item, under ASCII names, and the item itself.
    const auto recorded = Recorded();
    ASSERT_NE(recorded, std::nullopt);
    ASSERT_EQ(recorded->size(), 15u) << ShownArguments(recorded);
    const std::wstring temporary = (*recorded)[10];
    const WideText into{items_.units + L"\\"};
    ASSERT_EQ(temporary.rfind(into.units + L"~packer-", 0), 0u) << Utf8Of(temporary);
    const std::optional<TemporaryName> name = ReadTemporaryName(std::wstring_view(temporary).substr(into.units.size()));
    ASSERT_TRUE(name && name->kind == TemporaryKind::Archive) << Utf8Of(temporary);
    const WideText tag{name->tag};
    ASSERT_EQ(temporary, TemporaryPath(into, tag, TemporaryKind::Archive).units);
    const std::vector<std::wstring> intended{
        L"a",   L"-r",          L"-ep1",   L"-hp38wf", L"-s",  L"-m3",           ThreadSwitch(),
        L"-md64m", L"-dh",      L"-ol",    temporary,  item.units, L"-scuc",
        L"-z" + TemporaryPath(into, tag, TemporaryKind::CommentCopy).units, item.units};
    EXPECT_EQ(recorded, intended) << "received:\n" << ShownArguments(recorded) << "intended:\n" << ShownArguments(intended);
    // The comment reached the archiver as UTF-16 with a byte-order mark.
    EXPECT_EQ(Hex(ReadRecordedComment(data_).value_or(Bytes())), Hex(Utf16WithMark(L"注释")));
    // The archive is published; the temporary archive and the comment copy are gone.
    EXPECT_EQ(ListFolderNames(items_), Sorted({std::wstring(L"报告 2024.docx"), std::wstring(L"报告 2024（密码：38wf）.rar")}));
    EXPECT_EQ(CurrentFolderNow(), current);
}

// The archiver gets a thread per processor the run counted, as the run hands the count down
// (within the 1 to 64 it accepts; a count WMI could not give stands for Windows' own).
TEST_F(PackItemInProcess, TheArchiverGetsAThreadPerProcessorTheRunCounted) {
    const WideText item = items_ + WideText{L"\\report.txt"};
    ASSERT_TRUE(WriteWholeFile(item, BytesOf("report")));
    const DWORD windows = std::min<DWORD>(GetActiveProcessorCount(ALL_PROCESSOR_GROUPS), 64);
    for (const auto& [counted, written] : {std::pair<int, std::wstring>{3, L"-mt3"}, {100, L"-mt64"},
                                           {-1, L"-mt" + std::to_wstring(windows)}}) {
        PackingInputs inputs = Inputs();
        inputs.logicalProcessors = counted;
        const PackOutcome outcome = PackItem(DroppedItem{WideText{item.units}, {}}, inputs);
        ASSERT_NE(outcome.archive, std::nullopt) << counted;
        ASSERT_TRUE(DeleteFileW(outcome.archive->units.c_str()));
        const auto recorded = Recorded();
        ASSERT_NE(recorded, std::nullopt);
        ASSERT_GT(recorded->size(), 6u);
        EXPECT_EQ((*recorded)[6], written) << counted;
    }
}

// A relative 输出文件夹 is taken against the program's folder the run hands down, wherever the
// process itself lies.
TEST_F(PackItemInProcess, ARelativeOutputFolderStartsAtTheProgramFolderHandedDown) {
    const WideText item = items_ + WideText{L"\\report.txt"};
    ASSERT_TRUE(WriteWholeFile(item, BytesOf("report")));
    ASSERT_TRUE(MakeFolder(temp_ / L"program"));
    ASSERT_TRUE(MakeFolder(temp_ / L"压缩包"));
    ASSERT_NO_FATAL_FAILURE(WriteSettings(L"38wf", L"真", L"输出文件夹=..\\压缩包\r\n"));
    PackingInputs inputs = Inputs();
    inputs.programFolder = temp_ / L"program";

    const PackOutcome outcome = PackItem(DroppedItem{WideText{item.units}, {}}, inputs);

    ASSERT_NE(outcome.archive, std::nullopt) << static_cast<int>(outcome.why);
    EXPECT_EQ(Utf8Of(outcome.archive->units), Utf8Of((temp_ / L"压缩包" / L"report（密码：38wf）.rar").units));
}

// With the bridge to the real archiver as the data folder's Rar.exe, what the packing
// promises is in the published archive: the folder's own level and everything below it,
// encrypted with the password, the comment as saved.
TEST_F(PackItemInProcess, PublishedArchiveHoldsTheFolderAndTheComment) {
    ASSERT_TRUE(CopyFileW(RarBridgePath().CStr(), (data_ + WideText{L"\\Rar.exe"}).CStr(), FALSE)) << Utf8Of(RarBridgePath().units);
    const WideText folder = items_ + WideText{L"\\报告"};
    ASSERT_TRUE(MakeFolder(folder));
    ASSERT_TRUE(MakeFolder(folder + WideText{L"\\数据"}));
    ASSERT_TRUE(WriteWholeFile(folder + WideText{L"\\摘要.txt"}, BytesOf("summary")));
    ASSERT_TRUE(WriteWholeFile(folder + WideText{L"\\数据\\表.csv"}, BytesOf("1,2")));

    const PackOutcome outcome = Pack(folder.units + L"\\");

    EXPECT_EQ(outcome.why, NoArchiveBecause::Unstated);
    EXPECT_EQ(outcome.exitCode, 0u);
    const WideText archive = items_ + WideText{L"\\报告（密码：38wf）.rar"};
    const Opened opened = Open(archive, L"38wf");
    EXPECT_EQ(opened.names, Sorted({L"报告", L"报告/数据", L"报告/数据/表.csv", L"报告/摘要.txt"})) << opened.output;
    EXPECT_EQ(opened.comment, L"注释");
    EXPECT_EQ(opened.testExitCode, 0) << opened.output;
    EXPECT_NE(Open(archive, std::nullopt).testExitCode, 0) << "the archive opens without its password";
    EXPECT_EQ(ListFolderNames(items_), Sorted({std::wstring(L"报告"), std::wstring(L"报告（密码：38wf）.rar")}));
}

// A folder and an item that code page 936 cannot name are named on the archiver's UTF-16 line
// as any others: full paths, no list file, and the archiver runs where the program was started.
TEST_F(PackItemInProcess, NamesAFolderCodePage936CannotHoldOnTheLine) {
    const std::wstring folder = items_.units + L"\\" + std::wstring(L"🎉");
    ASSERT_TRUE(CreateDirectoryW(folder.c_str(), nullptr));
    const std::wstring item = folder + L"\\" + std::wstring(L"한.txt");
    ASSERT_TRUE(WriteWholeFile(WideText{item}, BytesOf("x")));
    const std::wstring current = CurrentFolderNow();

    const PackOutcome outcome = Pack(item);

    EXPECT_EQ(outcome.why, NoArchiveBecause::Unstated);
    ASSERT_NE(outcome.archive, std::nullopt);
    EXPECT_EQ(Utf8Of(outcome.archive->units), Utf8Of(folder + std::wstring(L"\\한（密码：38wf）.rar")));
    const auto recorded = Recorded();
    ASSERT_NE(recorded, std::nullopt);
    ASSERT_EQ(recorded->size(), 15u) << ShownArguments(recorded);
    EXPECT_EQ(Utf8Of((*recorded)[10]).rfind(Utf8Of(folder + L"\\~packer-"), 0), 0u) << Utf8Of((*recorded)[10]);
    EXPECT_EQ(Utf8Of(recorded->at(11)), Utf8Of(item));
    EXPECT_EQ(Utf8Of(recorded->at(14)), Utf8Of(item));
    EXPECT_EQ(std::count(recorded->begin(), recorded->end(), L"-scfl"), 0);
    EXPECT_EQ(ListFolderNames(WideText{folder}), Sorted({std::wstring(L"한.txt"), std::wstring(L"한（密码：38wf）.rar")}));
    EXPECT_EQ(CurrentFolderNow(), current);
}

// Packed through the bridge to the real archiver, such an item is in the published archive under
// its own name, and its bytes come back out of it.
TEST_F(PackItemInProcess, PublishedArchiveHoldsAnItemCodePage936CannotName) {
    ASSERT_TRUE(CopyFileW(RarBridgePath().CStr(), (data_ + WideText{L"\\Rar.exe"}).CStr(), FALSE)) << Utf8Of(RarBridgePath().units);
    const WideText folder = items_ + WideText{L"\\🎉"};
    ASSERT_TRUE(MakeFolder(folder));
    const WideText item = folder + WideText{L"\\한.txt"};
    ASSERT_TRUE(WriteWholeFile(item, BytesOf("korean")));

    const PackOutcome outcome = Pack(item.units);

    EXPECT_EQ(outcome.why, NoArchiveBecause::Unstated);
    ASSERT_NE(outcome.archive, std::nullopt);
    EXPECT_EQ(Utf8Of(outcome.archive->units), Utf8Of(folder.units + L"\\한（密码：38wf）.rar"));
    ExpectArchiveHolds(*outcome.archive, L"38wf", temp_ / L"out", {L"한.txt"}, {{L"한.txt", BytesOf("korean")}});
}

// An archiver that fails leaves nothing: no archive, no temporary file, its exit code told.
TEST_F(PackItemInProcess, FailedArchiverLeavesNothing) {
    ASSERT_TRUE(SetRecorderExit("2\nwrite\n"));
    const WideText item = items_ + WideText{L"\\report.txt"};
    ASSERT_TRUE(WriteWholeFile(item, BytesOf("report")));

    const PackOutcome outcome = Pack(item.units);

    EXPECT_EQ(outcome.exitCode, 2u);
    EXPECT_EQ(outcome.archive, std::nullopt);
    EXPECT_EQ(outcome.why, NoArchiveBecause::Unstated);
    EXPECT_NE(Recorded(), std::nullopt);
    EXPECT_EQ(ListFolder(items_), L"report.txt");
}

// Each step that finds the packing impossible says why, before the archiver runs and before
// anything is written where the archive would go.
struct RefusalCase {
    const char* name;
    void (*prepare)(const WideText& data);
    const wchar_t* password;
    const wchar_t* nameShowsPassword;
    const wchar_t* moreSettings;  // "<temp>" stands for the test's own folder
    const wchar_t* item;  // in the items folder; the test writes it unless it is "missing.txt"
    NoArchiveBecause why;
};
void PrintTo(const RefusalCase& c, std::ostream* out) { *out << c.name; }

class PackingRefused : public PackItemInProcess, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(PackingRefused, BeforeTheArchiverRuns) {
    const RefusalCase& c = GetParam();
    std::wstring more = c.moreSettings;
    if (const std::size_t at = more.find(L"<temp>"); at != std::wstring::npos) more.replace(at, 6, temp_.Path().units);
    ASSERT_NO_FATAL_FAILURE(WriteSettings(c.password, c.nameShowsPassword, more.c_str()));
    if (c.prepare) c.prepare(data_);
    const WideText item = items_ / c.item;
    if (std::wstring(c.item) != L"missing.txt") {
        ASSERT_TRUE(WriteWholeFile(item, BytesOf("report")));
    }

    const PackOutcome outcome = Pack(item.units);

    EXPECT_EQ(outcome.why, c.why);
    EXPECT_EQ(outcome.exitCode, std::nullopt);
    EXPECT_EQ(outcome.archive, std::nullopt);
    EXPECT_EQ(ShownArguments(Recorded()), ShownArguments(std::nullopt));
    EXPECT_EQ(ListFolder(items_), std::wstring(c.item) == L"missing.txt" ? L"" : std::wstring(c.item));
}

void RemoveArchiver(const WideText& data) { DeleteFileW((data / L"Rar.exe").CStr()); }
void RemoveComment(const WideText& data) { DeleteFileW((data / L"注释.txt").CStr()); }

INSTANTIATE_TEST_SUITE_P(
    Reasons, PackingRefused,
    ::testing::Values(
        RefusalCase{"ItemMissing", nullptr, L"38wf", L"真", L"", L"missing.txt", NoArchiveBecause::ItemMissing},
        RefusalCase{"PasswordNotInName", nullptr, L"a/b", L"真", L"", L"report.txt", NoArchiveBecause::PasswordNotInName},
        RefusalCase{"ArchiverMissing", RemoveArchiver, L"38wf", L"真", L"", L"report.txt",
                 NoArchiveBecause::ArchiverMissing},
        RefusalCase{"CommentNotRead", RemoveComment, L"38wf", L"真", L"", L"report.txt", NoArchiveBecause::CommentNotRead},
        // On a drive Wine does not have: a folder under Z:, the machine's own /, is shared with
        // every other run on the machine, and has once been there while this test looked.
        RefusalCase{"OutputFolderMissing", nullptr, L"38wf", L"真", L"输出文件夹=Q:\\no\\such\\folder", L"report.txt",
                 NoArchiveBecause::OutputFolderMissing}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
