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
#include "job/data/RunDir.h"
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
        ASSERT_TRUE(WriteWholeFile(data_ + Gbk(u8"\\注释.txt"), reinterpret_cast<const char*>(u8"注释")));
        ASSERT_TRUE(SetRecorderExit("0\nwrite\n"));
        ASSERT_NO_FATAL_FAILURE(WriteSettings(u8"38wf", u8"真"));
    }

    // The settings file, and the settings the program reads from it.
    void WriteSettings(const char8_t* password, const char8_t* nameShowsPassword, const char8_t* moreLines = u8"") {
        const Text text = Gbk(u8"[初始化]\r\n密码=") + Gbk(password) + Gbk(u8"\r\n文件名带密码=") +
                          Gbk(nameShowsPassword) + Text("\r\n") + Gbk(moreLines);
        ASSERT_TRUE(WriteWholeFile(data_ + Gbk(u8"\\压缩配置.ini"), text.Bytes()));
        settings_ = ReadSettingsFile(AsWide(data_ + Gbk(u8"\\压缩配置.ini"))).defaults;
    }
    bool SetRecorderExit(const std::string& content) const {
        return WriteWholeFile(data_ + Text("\\recorder-exit.txt"), content);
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
        const WideText dataDir = AsWide(data_ + Text("\\"));
        return PackingInputs{.programFolder = ProgramFolder(ProgramPath()),
                             .dataDir = dataDir,
                             .archiver = ChooseArchiver(dataDir, true, InstalledArchivers),
                             .settings = settings_,
                             .logicalProcessors = static_cast<int>(GetActiveProcessorCount(ALL_PROCESSOR_GROUPS))};
    }

    TempFolder temp_;
    const Text data_ = temp_ / Text("data");
    const Text items_ = temp_ / Text("items");
    Settings settings_;
};

TEST_F(PackItemInProcess, PacksTheItemIntoAnArchiveBesideIt) {
    const Text item = items_ + Gbk(u8"\\报告 2024.docx");
    ASSERT_TRUE(WriteWholeFile(item, "report"));
    const std::wstring current = CurrentFolderNow();

    const PackOutcome outcome = Pack(WideOfGbk(item));

    EXPECT_EQ(outcome.why, NoArchiveBecause::Unstated);
    EXPECT_EQ(outcome.exitCode, 0u);
    EXPECT_EQ(outcome.volumes, 0u);
    ASSERT_NE(outcome.archive, std::nullopt);
    EXPECT_EQ(Utf8Of(outcome.archive->units), Utf8Of(WideOfGbk(items_) + Wide(u8"\\报告 2024（密码：38wf）.rar")));
    // What the archiver was told: the temporary archive and the comment copy of one attempt
    // beside the item, under ASCII names, and the item itself.
    const auto recorded = Recorded();
    ASSERT_NE(recorded, std::nullopt);
    ASSERT_EQ(recorded->size(), 15u) << ShownArguments(recorded);
    const std::wstring temporary = (*recorded)[10];
    const WideText into{WideOfGbk(items_) + L"\\"};
    ASSERT_EQ(temporary.rfind(into.units + L"~packer-", 0), 0u) << Utf8Of(temporary);
    const std::optional<TemporaryName> name = ReadTemporaryName(std::wstring_view(temporary).substr(into.units.size()));
    ASSERT_TRUE(name && name->kind == TemporaryKind::Archive) << Utf8Of(temporary);
    const WideText tag{name->tag};
    ASSERT_EQ(temporary, TemporaryPath(into, tag, TemporaryKind::Archive).units);
    const std::vector<std::wstring> intended{
        L"a",   L"-r",          L"-ep1",   L"-hp38wf", L"-s",  L"-m3",           ThreadSwitch(),
        L"-md64m", L"-dh",      L"-ol",    temporary,  WideOfGbk(item), L"-scuc",
        L"-z" + TemporaryPath(into, tag, TemporaryKind::CommentCopy).units, WideOfGbk(item)};
    EXPECT_EQ(recorded, intended) << "received:\n" << ShownArguments(recorded) << "intended:\n" << ShownArguments(intended);
    // The comment reached the archiver as UTF-16 with a byte-order mark.
    EXPECT_EQ(Hex(ReadRecordedComment(data_).value_or("")), Hex(Utf16WithMark(u8"注释")));
    // The archive is published; the temporary archive and the comment copy are gone.
    EXPECT_EQ(ListFolderWide(WideOfGbk(items_)), Sorted({Wide(u8"报告 2024.docx"), Wide(u8"报告 2024（密码：38wf）.rar")}));
    EXPECT_EQ(CurrentFolderNow(), current);
}

// The archiver gets a thread per processor the run counted, as the run hands the count down
// (within the 1 to 64 it accepts; a count WMI could not give stands for Windows' own).
TEST_F(PackItemInProcess, TheArchiverGetsAThreadPerProcessorTheRunCounted) {
    const Text item = items_ + Text("\\report.txt");
    ASSERT_TRUE(WriteWholeFile(item, "report"));
    const DWORD windows = std::min<DWORD>(GetActiveProcessorCount(ALL_PROCESSOR_GROUPS), 64);
    for (const auto& [counted, written] : {std::pair<int, std::wstring>{3, L"-mt3"}, {100, L"-mt64"},
                                           {-1, L"-mt" + std::to_wstring(windows)}}) {
        PackingInputs inputs = Inputs();
        inputs.logicalProcessors = counted;
        const PackOutcome outcome = PackItem(DroppedItem{WideText{WideOfGbk(item)}, {}}, inputs);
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
    const Text item = items_ + Text("\\report.txt");
    ASSERT_TRUE(WriteWholeFile(item, "report"));
    ASSERT_TRUE(MakeFolder(temp_ / Text("program")));
    ASSERT_TRUE(MakeFolder(temp_ / Gbk(u8"压缩包")));
    ASSERT_NO_FATAL_FAILURE(WriteSettings(u8"38wf", u8"真", u8"输出文件夹=..\\压缩包\r\n"));
    PackingInputs inputs = Inputs();
    inputs.programFolder = AsWide(temp_ / Text("program"));

    const PackOutcome outcome = PackItem(DroppedItem{WideText{WideOfGbk(item)}, {}}, inputs);

    ASSERT_NE(outcome.archive, std::nullopt) << static_cast<int>(outcome.why);
    EXPECT_EQ(Utf8Of(outcome.archive->units), Utf8Of(WideOfGbk(temp_ / Gbk(u8"压缩包\\report（密码：38wf）.rar"))));
}

// With the bridge to the real archiver as the data folder's Rar.exe, what the packing
// promises is in the published archive: the folder's own level and everything below it,
// encrypted with the password, the comment as saved.
TEST_F(PackItemInProcess, PublishedArchiveHoldsTheFolderAndTheComment) {
    ASSERT_TRUE(CopyFileA(RarBridgePath().CStr(), (data_ + Text("\\Rar.exe")).CStr(), FALSE)) << RarBridgePath().Bytes();
    const Text folder = items_ + Gbk(u8"\\报告");
    ASSERT_TRUE(MakeFolder(folder));
    ASSERT_TRUE(MakeFolder(folder + Gbk(u8"\\数据")));
    ASSERT_TRUE(WriteWholeFile(folder + Gbk(u8"\\摘要.txt"), "summary"));
    ASSERT_TRUE(WriteWholeFile(folder + Gbk(u8"\\数据\\表.csv"), "1,2"));

    const PackOutcome outcome = Pack(WideOfGbk(folder) + L"\\");

    EXPECT_EQ(outcome.why, NoArchiveBecause::Unstated);
    EXPECT_EQ(outcome.exitCode, 0u);
    const Text archive = items_ + Gbk(u8"\\报告（密码：38wf）.rar");
    const Opened opened = Open(archive, "38wf");
    EXPECT_EQ(opened.names, Sorted({Utf8(u8"报告"), Utf8(u8"报告/数据"), Utf8(u8"报告/数据/表.csv"), Utf8(u8"报告/摘要.txt")}))
        << opened.output;
    EXPECT_EQ(opened.comment, Utf8(u8"注释"));
    EXPECT_EQ(opened.testExitCode, 0) << opened.output;
    EXPECT_NE(Open(archive, std::nullopt).testExitCode, 0) << "the archive opens without its password";
    EXPECT_EQ(ListFolderWide(WideOfGbk(items_)), Sorted({Wide(u8"报告"), Wide(u8"报告（密码：38wf）.rar")}));
}

// A folder code page 936 cannot write: the archiver runs in it, with relative names and the
// item in a list file, and the current folder is the test's own again afterwards.
// A folder and an item that code page 936 cannot name are named on the archiver's UTF-16 line
// as any others: full paths, no list file, and the archiver runs where the program was started.
TEST_F(PackItemInProcess, NamesAFolderCodePage936CannotHoldOnTheLine) {
    const std::wstring folder = WideOfGbk(items_) + L"\\" + Wide(u8"🎉");
    ASSERT_TRUE(CreateDirectoryW(folder.c_str(), nullptr));
    const std::wstring item = folder + L"\\" + Wide(u8"한.txt");
    ASSERT_TRUE(WriteWholeFileWide(item, "x"));
    const std::wstring current = CurrentFolderNow();

    const PackOutcome outcome = Pack(item);

    EXPECT_EQ(outcome.why, NoArchiveBecause::Unstated);
    ASSERT_NE(outcome.archive, std::nullopt);
    EXPECT_EQ(Utf8Of(outcome.archive->units), Utf8Of(folder + Wide(u8"\\한（密码：38wf）.rar")));
    const auto recorded = Recorded();
    ASSERT_NE(recorded, std::nullopt);
    ASSERT_EQ(recorded->size(), 15u) << ShownArguments(recorded);
    EXPECT_EQ(Utf8Of((*recorded)[10]).rfind(Utf8Of(folder + L"\\~packer-"), 0), 0u) << Utf8Of((*recorded)[10]);
    EXPECT_EQ(Utf8Of(recorded->at(11)), Utf8Of(item));
    EXPECT_EQ(Utf8Of(recorded->at(14)), Utf8Of(item));
    EXPECT_EQ(std::count(recorded->begin(), recorded->end(), L"-scfl"), 0);
    EXPECT_EQ(ListFolderWide(folder), Sorted({Wide(u8"한.txt"), Wide(u8"한（密码：38wf）.rar")}));
    EXPECT_EQ(CurrentFolderNow(), current);
}

// An archiver that fails leaves nothing: no archive, no temporary file, its exit code told.
TEST_F(PackItemInProcess, FailedArchiverLeavesNothing) {
    ASSERT_TRUE(SetRecorderExit("2\nwrite\n"));
    const Text item = items_ + Text("\\report.txt");
    ASSERT_TRUE(WriteWholeFile(item, "report"));

    const PackOutcome outcome = Pack(WideOfGbk(item));

    EXPECT_EQ(outcome.exitCode, 2u);
    EXPECT_EQ(outcome.archive, std::nullopt);
    EXPECT_EQ(outcome.why, NoArchiveBecause::Unstated);
    EXPECT_NE(Recorded(), std::nullopt);
    EXPECT_EQ(ListFolder(items_), "report.txt");
}

// Each step that finds the packing impossible says why, before the archiver runs and before
// anything is written where the archive would go.
struct RefusalCase {
    const char* name;
    void (*prepare)(const Text& data);
    const char8_t* password;
    const char8_t* nameShowsPassword;
    const char8_t* moreSettings;  // "<temp>" stands for the test's own folder
    const char* item;  // in the items folder; the test writes it unless it is "missing.txt"
    NoArchiveBecause why;
};
void PrintTo(const RefusalCase& c, std::ostream* out) { *out << c.name; }

class PackingRefused : public PackItemInProcess, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(PackingRefused, BeforeTheArchiverRuns) {
    const RefusalCase& c = GetParam();
    std::u8string more = c.moreSettings;
    const std::string temp = temp_.Path().Bytes();  // ASCII, as the system's temporary folder is here
    if (const std::size_t at = more.find(u8"<temp>"); at != std::u8string::npos)
        more.replace(at, 6, std::u8string(temp.begin(), temp.end()));
    ASSERT_NO_FATAL_FAILURE(WriteSettings(c.password, c.nameShowsPassword, more.c_str()));
    if (c.prepare) c.prepare(data_);
    const Text item = items_ + Text("\\") + Text(c.item);
    if (std::string(c.item) != "missing.txt") {
        ASSERT_TRUE(WriteWholeFile(item, "report"));
    }

    const PackOutcome outcome = Pack(WideOfGbk(item));

    EXPECT_EQ(outcome.why, c.why);
    EXPECT_EQ(outcome.exitCode, std::nullopt);
    EXPECT_EQ(outcome.archive, std::nullopt);
    EXPECT_EQ(ShownArguments(Recorded()), ShownArguments(std::nullopt));
    EXPECT_EQ(ListFolder(items_), std::string(c.item) == "missing.txt" ? "" : c.item);
}

void RemoveArchiver(const Text& data) { DeleteFileA((data + Text("\\Rar.exe")).CStr()); }
void RemoveComment(const Text& data) { DeleteFileA((data + Gbk(u8"\\注释.txt")).CStr()); }

INSTANTIATE_TEST_SUITE_P(
    Reasons, PackingRefused,
    ::testing::Values(
        RefusalCase{"ItemMissing", nullptr, u8"38wf", u8"真", u8"", "missing.txt", NoArchiveBecause::ItemMissing},
        RefusalCase{"PasswordNotInName", nullptr, u8"a/b", u8"真", u8"", "report.txt", NoArchiveBecause::PasswordNotInName},
        RefusalCase{"ArchiverMissing", RemoveArchiver, u8"38wf", u8"真", u8"", "report.txt",
                 NoArchiveBecause::ArchiverMissing},
        RefusalCase{"CommentNotRead", RemoveComment, u8"38wf", u8"真", u8"", "report.txt", NoArchiveBecause::CommentNotRead},
        // On a drive Wine does not have: a folder under Z:, the machine's own /, is shared with
        // every other run on the machine, and has once been there while this test looked.
        RefusalCase{"OutputFolderMissing", nullptr, u8"38wf", u8"真", u8"输出文件夹=Q:\\no\\such\\folder", "report.txt",
                 NoArchiveBecause::OutputFolderMissing}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
