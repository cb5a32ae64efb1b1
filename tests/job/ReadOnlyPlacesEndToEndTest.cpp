// Places that cannot be written: packer.exe in a folder the user cannot write (Program Files
// without administrator rights, a read-only share, a write-protected stick), items on media
// that cannot be written (a CD, a camera card), archives sent elsewhere with 输出文件夹, and a
// disk that fills up. Run end to end under Wine; read-only places are read-only bind mounts,
// a small disk is a tmpfs, and every run gets an APPDATA of its own.
#include <windows.h>

#include <gtest/gtest.h>

#include <optional>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

#include "job/ExpectedDataFiles.h"
#include "support/Files.h"
#include "support/Gbk.h"
#include "support/OpenedArchive.h"
#include "support/PackerFixture.h"
#include "support/ReadOnlyFolder.h"
#include "support/ScopedEnvironment.h"
#include "support/SmallFileSystem.h"

namespace {

// What packer.exe's exit code says.
constexpr long kPacked = 0;
constexpr long kItemNotPacked = 2;

const std::wstring kDefaultPassword = DefaultPassword();

class ReadOnlyPlaces : public PackerFixture {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(PackerFixture::SetUp());
        ASSERT_TRUE(MakeFolder(appData_));
        ASSERT_TRUE(WriteWholeFile(Item(L"报告.txt"), BytesOf("report")));
    }

    // packer.exe's folder in the test's folder, to make read-only.
    static WideText ProgramName() { return WideText(L"程序"); }
    WideText InTemp(const wchar_t* name) const { return temp_ / name; }
    // A settings value with "<temp>" standing for the test's folder.
    std::wstring WithTemp(const wchar_t* value) const {
        std::wstring text = std::wstring(value);
        const std::wstring mark = L"<temp>";
        for (std::size_t at = text.find(mark); at != std::wstring::npos; at = text.find(mark, at))
            text.replace(at, mark.size(), temp_.Path().units);
        return text;
    }
    // The default settings, the log on, and further lines.
    bool WriteLoggedSettings(const std::wstring& more = L"") const {
        return packer_->WriteSettings(L"38wf", L"真", L"日志=真" + (more.empty() ? std::wstring() : L"\r\n" + more));
    }

    const WideText program_ = temp_ / ProgramName().units;
    const WideText appData_ = temp_ / L"appdata";
    const ScopedEnvironment appDataVariable_{L"APPDATA", (temp_ / L"appdata").units};
};

// Where packer.exe cannot make its data folder, it makes the user's own, with the three
// default files, and the next run uses what the user changed there; the program's folder
// stays as it is.
TEST_F(ReadOnlyPlaces, ProgramFolderThatCannotBeWrittenKeepsItsDataInTheUsersFolder) {
    ASSERT_NO_FATAL_FAILURE(MakePacker(ProgramName().units, DataFolder::Missing));
    const PackerFolder& packer = *packer_;
    const ReadOnlyFolder readOnly(program_);
    ASSERT_TRUE(readOnly.Mounted());

    EXPECT_EQ(packer.Run({Item(L"报告.txt")}, items_), kPacked);

    const WideText data = appData_ / L"packer\\data";
    EXPECT_EQ(ListFolder(data), CompleteListing());
    EXPECT_EQ(Hex(ReadWholeFile(data / SettingsName().units).value_or(Bytes())), DefaultSettingsHex());
    EXPECT_EQ(Hex(ReadWholeFile(data / CommentName().units).value_or(Bytes())), kDefaultCommentHex);
    EXPECT_EQ(ListFolder(program_), L"packer.exe");
    const Opened first = Open(Item(L"报告（密码：" + kDefaultPassword + L"）.rar"), kDefaultPassword);
    EXPECT_EQ(first.names, std::vector<std::wstring>{L"报告.txt"}) << first.output;
    EXPECT_EQ(first.testExitCode, 0) << first.output;

    ASSERT_TRUE(WriteWholeFile(data / SettingsName().units, GbkBytes(L"[初始化]\r\n密码=mine\r\n文件名带密码=假\r\n日志=真")));
    EXPECT_EQ(packer.Run({Item(L"报告.txt")}, items_), kPacked);

    EXPECT_EQ(Open(Item(L"报告.rar"), L"mine").testExitCode, 0);
    EXPECT_EQ(LastOutcome(ReadWholeFile(data / L"日志.txt")), L"完成");
    EXPECT_EQ(ListFolder(data), Listing({ArchiverName().units, SettingsName().units, CommentName().units, L"日志.txt"}));
    EXPECT_EQ(ListFolder(appData_), L"packer");
    EXPECT_EQ(ListFolder(program_), L"packer.exe");
}

// A complete data folder beside packer.exe is used as it is, also when it cannot be written:
// its files are only read, and nothing is made in the user's folder.
TEST_F(ReadOnlyPlaces, CompleteDataFolderThatCannotBeWrittenIsUsedAsItIs) {
    ASSERT_NO_FATAL_FAILURE(MakePacker(ProgramName().units));
    const PackerFolder& packer = *packer_;
    ASSERT_EQ(packer.Run({}, items_), kPacked) << "the start that writes Rar.exe";
    ASSERT_TRUE(packer.WriteSettings(L"own1", L"真"));
    const std::wstring data = ListFolder(packer.Data());
    ASSERT_EQ(data, CompleteListing());
    const ReadOnlyFolder readOnly(program_);
    ASSERT_TRUE(readOnly.Mounted());

    EXPECT_EQ(packer.Run({Item(L"报告.txt")}, items_), kPacked);

    const Opened opened = Open(Item(L"报告（密码：own1）.rar"), L"own1");
    EXPECT_EQ(opened.testExitCode, 0) << opened.output;
    EXPECT_EQ(ListFolder(appData_), L"");
    EXPECT_EQ(ListFolder(packer.Data()), data);
}

// The data folder's path is UTF-16 like every path the program hands on: a user folder
// whose name code page 936 cannot hold takes the data folder under that very name.
TEST_F(ReadOnlyPlaces, UsersFolderCodePage936CannotHoldIsUsedByItsOwnName) {
    const WideText korean = temp_ / L"김민수";
    ASSERT_TRUE(MakeFolder(korean));
    ASSERT_TRUE(MakeFolder(korean / L"AppData"));
    const ScopedEnvironment appData(L"APPDATA", (korean / L"AppData").units);
    ASSERT_NO_FATAL_FAILURE(MakePacker(ProgramName().units, DataFolder::Missing));
    const PackerFolder& packer = *packer_;
    const ReadOnlyFolder readOnly(program_);
    ASSERT_TRUE(readOnly.Mounted());

    EXPECT_EQ(packer.Run({Item(L"报告.txt")}, items_), kPacked);

    EXPECT_EQ(ListFolderNames(korean / L"AppData\\packer\\data"),
              Sorted({L"Rar.exe", L"压缩配置.ini", L"注释.txt"}));
    const Opened opened = Open(Item(L"报告（密码：" + kDefaultPassword + L"）.rar"), kDefaultPassword);
    EXPECT_EQ(opened.testExitCode, 0) << opened.output;
}

// 输出文件夹 sends the archive, and every temporary file of its making, to that folder, named
// and published by the same rules as beside the item: a second archive takes "(2)".
struct OutputCase {
    const char* name;
    const wchar_t* value;   // "<temp>" stands for the test's folder
    const wchar_t* folder;  // where the archives must appear, below the test's folder
};
void PrintTo(const OutputCase& c, std::ostream* out) { *out << c.name; }

class OutputFolderValue : public ReadOnlyPlaces, public ::testing::WithParamInterface<OutputCase> {};

TEST_P(OutputFolderValue, ReceivesTheArchives) {
    const OutputCase& c = GetParam();
    const ScopedEnvironment profile(L"USERPROFILE", InTemp(L"用户").units);
    ASSERT_NO_FATAL_FAILURE(MakePacker(ProgramName().units));
    const PackerFolder& packer = *packer_;
    ASSERT_TRUE(MakeFolder(InTemp(L"用户")));
    ASSERT_TRUE(MakeFolder(InTemp(c.folder)));
    ASSERT_TRUE(WriteLoggedSettings(L"输出文件夹=" + WithTemp(c.value)));

    EXPECT_EQ(packer.Run({Item(L"报告.txt")}, items_), kPacked) << LastOutcome(packer.Log());
    EXPECT_EQ(packer.Run({Item(L"报告.txt")}, items_), kPacked) << LastOutcome(packer.Log());

    EXPECT_EQ(ListFolder(InTemp(c.folder)),
              Listing({L"报告（密码：38wf）.rar", L"报告（密码：38wf）(2).rar"}));
    EXPECT_EQ(ListFolder(items_), L"报告.txt");
    const Opened opened = Open(InTemp(c.folder) / L"报告（密码：38wf）(2).rar", L"38wf");
    EXPECT_EQ(opened.names, std::vector<std::wstring>{L"报告.txt"}) << opened.output;
    EXPECT_EQ(opened.comment, L"注释") << opened.output;
}

INSTANTIATE_TEST_SUITE_P(
    Values, OutputFolderValue,
    ::testing::Values(OutputCase{"Absolute", L"<temp>\\输出", L"输出"},
                      OutputCase{"SlashesAndTrailingSeparator", L"<temp>/输出/", L"输出"},
                      OutputCase{"BelowTheProgramsFolder", L"归档", L"程序\\归档"},
                      OutputCase{"BesideTheProgramsFolder", L"..\\输出", L"输出"},
                      OutputCase{"Variable", L"%USERPROFILE%\\归档", L"用户\\归档"}),
    [](const auto& info) { return std::string(info.param.name); });

// A folder code page 936 cannot hold, named through a variable, takes the archive too: the
// archiver then works in that folder, with the item named by its full path.
TEST_F(ReadOnlyPlaces, OutputFolderCodePage936CannotHold) {
    const WideText korean = temp_ / L"한국";
    ASSERT_TRUE(MakeFolder(korean));
    const ScopedEnvironment variable(L"PACKER_TEST_OUTPUT", korean.units);
    ASSERT_NO_FATAL_FAILURE(MakePacker(ProgramName().units));
    const PackerFolder& packer = *packer_;
    ASSERT_TRUE(WriteLoggedSettings(L"输出文件夹=%PACKER_TEST_OUTPUT%"));

    EXPECT_EQ(packer.Run({Item(L"报告.txt")}, items_), kPacked) << LastOutcome(packer.Log());

    EXPECT_EQ(ListFolderNames(korean), std::vector<std::wstring>{L"报告（密码：38wf）.rar"});
    EXPECT_EQ(ListFolder(items_), L"报告.txt");
    const Opened opened = Open(korean / L"报告（密码：38wf）.rar", L"38wf");
    EXPECT_EQ(opened.names, std::vector<std::wstring>{L"报告.txt"}) << opened.output;
    EXPECT_EQ(opened.testExitCode, 0) << opened.output;
}

// An item on media that cannot be written gets no archive beside it, and the reason tells of
// 输出文件夹; with it, items there (also one whose name code page 936 cannot hold) are packed
// into that folder, and the media stay as they were.
TEST_F(ReadOnlyPlaces, ItemsOnReadOnlyMediaArePackedIntoTheOutputFolder) {
    const WideText disc = Item(L"光盘");
    ASSERT_TRUE(MakeFolder(disc));
    ASSERT_TRUE(WriteWholeFile(disc / L"照片.jpg", BytesOf("photo")));
    ASSERT_TRUE(WriteWholeFile(disc / L"한국.txt", BytesOf("korean")));
    ASSERT_TRUE(MakeFolder(InTemp(L"输出")));
    ASSERT_NO_FATAL_FAILURE(MakePacker(ProgramName().units));
    const PackerFolder& packer = *packer_;
    ASSERT_TRUE(WriteLoggedSettings());
    const ReadOnlyFolder readOnly(disc);
    ASSERT_TRUE(readOnly.Mounted());

    EXPECT_EQ(packer.Run({disc / L"照片.jpg"}, items_), kItemNotPacked);
    EXPECT_EQ(LastOutcome(packer.Log()),
              L"未压缩：压缩包所在的文件夹无法写入（要把压缩包放到别处，请设置 输出文件夹=文件夹）");

    ASSERT_TRUE(WriteLoggedSettings(L"输出文件夹=" + InTemp(L"输出").units));
    EXPECT_EQ(packer.Run({disc / L"照片.jpg"}, items_), kPacked) << LastOutcome(packer.Log());
    EXPECT_EQ(packer.Run({disc / L"한국.txt"}, items_), kPacked)
        << LastOutcome(packer.Log());

    EXPECT_EQ(ListFolderNames(InTemp(L"输出")),
              Sorted({L"照片（密码：38wf）.rar", L"한국（密码：38wf）.rar"}));
    EXPECT_EQ(Open(InTemp(L"输出\\照片（密码：38wf）.rar"), L"38wf").testExitCode, 0);
    EXPECT_EQ(ListFolderNames(disc), Sorted({L"照片.jpg", L"한국.txt"}));
}

// An output folder that cannot take the archive makes none, and says why: the archive never
// lands anywhere else, and no file is left anywhere.
struct UnusableCase {
    const char* name;
    const wchar_t* value;  // of 输出文件夹; "<temp>" stands for the test's folder
    bool readOnly;         // the folder <temp>\输出 is made and mounted read-only
    bool unicodeSettings;  // the settings file is saved as UTF-8 with a byte-order mark
    const wchar_t* outcome;
};
void PrintTo(const UnusableCase& c, std::ostream* out) { *out << c.name; }

class UnusableOutputFolder : public ReadOnlyPlaces, public ::testing::WithParamInterface<UnusableCase> {};

TEST_P(UnusableOutputFolder, MakesNoArchiveAndSaysWhy) {
    const UnusableCase& c = GetParam();
    const WideText project = Item(L"项目");
    ASSERT_TRUE(MakeFolder(project));
    ASSERT_TRUE(MakeFolder(project / L"归档"));
    ASSERT_TRUE(WriteWholeFile(project / L"a.txt", BytesOf("a")));
    ASSERT_TRUE(MakeFolder(InTemp(L"输出")));
    ASSERT_NO_FATAL_FAILURE(MakePacker(ProgramName().units));
    const PackerFolder& packer = *packer_;
    const std::wstring value = WithTemp(c.value);
    if (c.unicodeSettings) {
        ASSERT_TRUE(packer.WriteSettingsFile(
            Utf8WithMark(L"[初始化]\r\n密码=38wf\r\n文件名带密码=真\r\n日志=真\r\n输出文件夹=" + value)));
    } else {
        ASSERT_TRUE(WriteLoggedSettings(L"输出文件夹=" + value));
    }
    std::optional<ReadOnlyFolder> readOnly;
    if (c.readOnly) {
        readOnly.emplace(InTemp(L"输出"));
        ASSERT_TRUE(readOnly->Mounted());
    }
    const std::wstring items = ListFolder(items_);

    EXPECT_EQ(packer.Run({project}, items_), kItemNotPacked);

    EXPECT_EQ(LastOutcome(packer.Log()), c.outcome);
    EXPECT_EQ(ListFolder(items_), items);
    EXPECT_EQ(ListFolder(project), Listing({L"a.txt", L"归档"}));
    EXPECT_EQ(ListFolder(project / L"归档"), L"");
    EXPECT_EQ(ListFolder(InTemp(L"输出")), L"");
}

INSTANTIATE_TEST_SUITE_P(
    Values, UnusableOutputFolder,
    ::testing::Values(
        // A folder that does not exist is made, but not on a drive that is not there.
        UnusableCase{"OnNoDrive", L"Q:\\没有\\输出", false, false, L"未压缩：输出文件夹不存在"},
        UnusableCase{"VariableNotSet", L"%PACKER_TEST_NOT_SET%\\输出", false, false, L"未压缩：输出文件夹不存在"},
        UnusableCase{"AFile", L"<temp>\\items\\报告.txt", false, false, L"未压缩：输出文件夹不存在"},
        UnusableCase{"ReadOnly", L"<temp>\\输出", true, false, L"未压缩：输出文件夹无法写入"},
        UnusableCase{"InsideTheFolderPacked", L"<temp>\\items\\项目\\归档", false, false,
                     L"未压缩：输出文件夹在要压缩的文件夹里面"},
        UnusableCase{"TheFolderPackedItself", L"<temp>\\items\\项目", false, false,
                     L"未压缩：输出文件夹在要压缩的文件夹里面"},
        // A folder that code page 936 cannot name is looked for as any other.
        UnusableCase{"OutsideCodePage936AndMissing", L"Q:\\한국", false, true, L"未压缩：输出文件夹不存在"},
        // Nor under a file, nor inside the folder being packed.
        UnusableCase{"UnderAFile", L"<temp>\\items\\报告.txt\\输出", false, false, L"未压缩：输出文件夹不存在"},
        UnusableCase{"MissingInsideTheFolderPacked", L"<temp>\\items\\项目\\新\\归档", false, false,
                     L"未压缩：输出文件夹在要压缩的文件夹里面"}),
    [](const auto& info) { return std::string(info.param.name); });

// An output folder the user named but did not make is made, with every folder above it that
// is missing, and the archive goes there.
TEST_F(ReadOnlyPlaces, AMissingOutputFolderIsMadeWithItsParents) {
    ASSERT_NO_FATAL_FAILURE(MakePacker(ProgramName().units));
    ASSERT_TRUE(WriteLoggedSettings(L"输出文件夹=" + InTemp(L"新\\压缩包").units));

    EXPECT_EQ(packer_->Run({Item(L"报告.txt")}, items_), kPacked) << LastOutcome(packer_->Log());

    EXPECT_EQ(ListFolderNames(InTemp(L"新\\压缩包")), std::vector<std::wstring>{L"报告（密码：38wf）.rar"});
    EXPECT_EQ(Open(InTemp(L"新\\压缩包\\报告（密码：38wf）.rar"), L"38wf").testExitCode, 0);
}

// The Windows archiver ends with 12 ("read error") or 5 (write error) when the disk it
// writes to fills up, and leaves what it wrote, or removes the file it was writing first
// (seen under Wine: it prints that the disk is full, aborts its retry question, deletes its
// partial archive and ends with 12); the recorder stands in for it on a real small file
// system. A full disk is named as such whatever is left of what the archiver wrote, a read
// error with room to spare stays one, and no temporary file is left either way.
struct FullCase {
    const char* name;
    unsigned exitCode;
    bool fill;             // the archiver writes until the disk is full, else a few bytes
    unsigned volumeBytes;  // volumes of this size when filling; 0 for one piece
    bool removes;          // it removes the file it was writing when the disk filled
    const wchar_t* outcome;
};
void PrintTo(const FullCase& c, std::ostream* out) { *out << c.name; }

class FullDisk : public ReadOnlyPlaces, public ::testing::WithParamInterface<FullCase> {};

TEST_P(FullDisk, IsTheReasonWhenTheArchiverFilledIt) {
    const FullCase& c = GetParam();
    const WideText stick = InTemp(L"小盘");
    ASSERT_TRUE(MakeFolder(stick));
    const SmallFileSystem small(stick, 256 * 1024);
    ASSERT_TRUE(small.Mounted());
    ASSERT_NO_FATAL_FAILURE(MakePacker(ProgramName().units));
    const PackerFolder& packer = *packer_;
    ASSERT_TRUE(WriteLoggedSettings(L"输出文件夹=" + stick.units));
    ASSERT_TRUE(packer.PlaceRecorder());
    ASSERT_TRUE(c.fill ? packer.SetRecorderFill(c.exitCode, c.volumeBytes, c.removes) : packer.SetRecorderExit(c.exitCode, true));

    EXPECT_EQ(packer.Run({Item(L"报告.txt")}, items_), kItemNotPacked);

    // A full disk says how much the archive took at least and what was left at the tightest
    // look: the archive took more than the stick held for it.
    const std::wstring outcome = LastOutcome(packer.Log());
    std::wsmatch sizes;
    if (std::regex_match(outcome, sizes, std::wregex(c.outcome + std::wstring(L"（至少需要 ([0-9.]+) KB，可用 ([0-9.]+) (KB|字节)）")))) {
        EXPECT_GE(std::stod(sizes[1].str()), 128.0) << outcome;
        EXPECT_LE(std::stod(sizes[1].str()), 256.0) << outcome;
        EXPECT_LT(std::stod(sizes[2].str()), 128.0) << outcome;
    } else {
        EXPECT_EQ(outcome, c.outcome);
        EXPECT_NE(c.outcome, std::wstring_view(L"未压缩：磁盘空间不足")) << "a full disk says how full";
    }
    EXPECT_EQ(ListFolder(stick), L"");
    EXPECT_EQ(ListFolder(items_), L"报告.txt");
}

// A disk already full refuses even the comment's copy, the first file written there; the
// copy begun is not left behind.
TEST_F(ReadOnlyPlaces, DiskFullBeforeTheArchiverStarts) {
    const WideText stick = InTemp(L"小盘");
    ASSERT_TRUE(MakeFolder(stick));
    const SmallFileSystem small(stick, 64 * 1024);
    ASSERT_TRUE(small.Mounted());
    ASSERT_FALSE(WriteWholeFile(stick / L"filler", BytesOf(std::string(128 * 1024, 'x')))) << "the disk is not full";
    ASSERT_NO_FATAL_FAILURE(MakePacker(ProgramName().units));
    const PackerFolder& packer = *packer_;
    ASSERT_TRUE(WriteLoggedSettings(L"输出文件夹=" + stick.units));

    EXPECT_EQ(packer.Run({Item(L"报告.txt")}, items_), kItemNotPacked);

    EXPECT_EQ(LastOutcome(packer.Log()), L"未压缩：磁盘空间不足");
    EXPECT_EQ(ListFolder(stick), L"filler");
}

// Before the archiver starts: data that cannot shrink needs its size on the disk, so a stick
// with less room gets no archive, says how much was needed and how much is free, and the
// archiver is never started.
TEST_F(ReadOnlyPlaces, DiskTooSmallForWhatCannotShrinkIsToldBeforeTheArchiverStarts) {
    const WideText stick = InTemp(L"小盘");
    ASSERT_TRUE(MakeFolder(stick));
    const SmallFileSystem small(stick, 1024 * 1024);
    ASSERT_TRUE(small.Mounted());
    ASSERT_NO_FATAL_FAILURE(MakePacker(ProgramName().units));
    const PackerFolder& packer = *packer_;
    ASSERT_TRUE(WriteLoggedSettings(L"输出文件夹=" + stick.units));
    ASSERT_TRUE(packer.PlaceRecorder());
    ASSERT_TRUE(packer.SetRecorderExit(0, true));
    ASSERT_TRUE(WriteWholeFile(Item(L"录像.mp4"), Incompressible(2 * 1024 * 1024)));

    EXPECT_EQ(packer.Run({Item(L"录像.mp4")}, items_), kItemNotPacked);

    const std::wstring outcome = LastOutcome(packer.Log());
    std::wsmatch sizes;
    ASSERT_TRUE(std::regex_match(outcome, sizes, std::wregex(L"未压缩：磁盘空间不足（至少需要 2\\.0 MB，可用 ([0-9.]+) KB）")))
        << outcome;
    EXPECT_GT(std::stod(sizes[1].str()), 900.0) << "the stick is empty: " << outcome;
    EXPECT_FALSE(PathExists(packer.Data() / L"recorded-args.bin")) << "the archiver was started";
    EXPECT_EQ(ListFolder(stick), L"");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FullDisk,
    ::testing::Values(FullCase{"ReadErrorInOnePiece", 12, true, 0, false, L"未压缩：磁盘空间不足"},
                      FullCase{"WriteErrorInOnePiece", 5, true, 0, false, L"未压缩：磁盘空间不足"},
                      FullCase{"WriteErrorInVolumes", 5, true, 64 * 1024, false, L"未压缩：磁盘空间不足"},
                      FullCase{"ReadErrorArchiveRemoved", 12, true, 0, true, L"未压缩：磁盘空间不足"},
                      FullCase{"ReadErrorWithRoomLeft", 12, false, 0, false, L"未压缩：读取出错"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
