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

const std::string kDefaultPassword = BytesOfHex(PACKER_DEFAULT_PASSWORD_HEX);

class ReadOnlyPlaces : public PackerFixture {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(PackerFixture::SetUp());
        ASSERT_TRUE(MakeFolder(appData_));
        ASSERT_TRUE(WriteWholeFile(Item(u8"报告.txt"), "report"));
    }

    // packer.exe's folder in the test's folder, to make read-only.
    static Text ProgramName() { return Gbk(u8"程序"); }
    Text InTemp(const char8_t* name) const { return temp_ / Gbk(name); }
    // A settings value with "<temp>" standing for the test's folder.
    std::wstring WithTemp(const char8_t* value) const {
        std::wstring text = Wide(value);
        const std::wstring mark = L"<temp>";
        for (std::size_t at = text.find(mark); at != std::wstring::npos; at = text.find(mark, at))
            text.replace(at, mark.size(), WideOfGbk(temp_.Path()));
        return text;
    }
    // The default settings, the log on, and further lines.
    bool WriteLoggedSettings(const Text& more = Text()) const {
        return packer_->WriteSettings(Text("38wf"), Gbk(u8"真"), Gbk(u8"日志=真") + (more.Empty() ? Text() : Text("\r\n") + more));
    }

    const Text program_ = temp_ / ProgramName();
    const Text appData_ = temp_ / Text("appdata");
    const ScopedEnvironment appDataVariable_{L"APPDATA", WideOfGbk(temp_ / Text("appdata"))};
};

// Where packer.exe cannot make its data folder, it makes the user's own, with the three
// default files, and the next run uses what the user changed there; the program's folder
// stays as it is.
TEST_F(ReadOnlyPlaces, ProgramFolderThatCannotBeWrittenKeepsItsDataInTheUsersFolder) {
    ASSERT_NO_FATAL_FAILURE(MakePacker(ProgramName(), DataFolder::Missing));
    const PackerFolder& packer = *packer_;
    const ReadOnlyFolder readOnly(program_);
    ASSERT_TRUE(readOnly.Mounted());

    EXPECT_EQ(packer.Run({Item(u8"报告.txt")}, items_), kPacked);

    const Text data = appData_ + Text("\\packer\\data\\");
    EXPECT_EQ(ListFolder(data), CompleteListing());
    EXPECT_EQ(Hex(ReadWholeFile(data + SettingsName()).value_or("")), DefaultSettingsHex());
    EXPECT_EQ(Hex(ReadWholeFile(data + CommentName()).value_or("")), kDefaultCommentHex);
    EXPECT_EQ(ListFolder(program_), "packer.exe");
    const Opened first = Open(Item(u8"报告（密码：") + Text(kDefaultPassword) + Gbk(u8"）.rar"), kDefaultPassword);
    EXPECT_EQ(first.names, std::vector<std::string>{Utf8(u8"报告.txt")}) << first.output;
    EXPECT_EQ(first.testExitCode, 0) << first.output;

    ASSERT_TRUE(WriteWholeFile(data + SettingsName(), Gbk(u8"[初始化]\r\n密码=mine\r\n文件名带密码=假\r\n日志=真").Bytes()));
    EXPECT_EQ(packer.Run({Item(u8"报告.txt")}, items_), kPacked);

    EXPECT_EQ(Open(Item(u8"报告.rar"), "mine").testExitCode, 0);
    EXPECT_EQ(LastOutcome(ReadWholeFile(data + Gbk(u8"日志.txt"))), Utf8(u8"完成"));
    EXPECT_EQ(ListFolder(data), Listing({ArchiverName(), SettingsName(), CommentName(), Gbk(u8"日志.txt")}));
    EXPECT_EQ(ListFolder(appData_), "packer");
    EXPECT_EQ(ListFolder(program_), "packer.exe");
}

// A complete data folder beside packer.exe is used as it is, also when it cannot be written:
// its files are only read, and nothing is made in the user's folder.
TEST_F(ReadOnlyPlaces, CompleteDataFolderThatCannotBeWrittenIsUsedAsItIs) {
    ASSERT_NO_FATAL_FAILURE(MakePacker(ProgramName()));
    const PackerFolder& packer = *packer_;
    ASSERT_EQ(packer.Run({}, items_), kPacked) << "the start that writes Rar.exe";
    ASSERT_TRUE(packer.WriteSettings(Text("own1"), Gbk(u8"真")));
    const std::string data = ListFolder(packer.Data());
    ASSERT_EQ(data, CompleteListing());
    const ReadOnlyFolder readOnly(program_);
    ASSERT_TRUE(readOnly.Mounted());

    EXPECT_EQ(packer.Run({Item(u8"报告.txt")}, items_), kPacked);

    const Opened opened = Open(Item(u8"报告（密码：own1）.rar"), "own1");
    EXPECT_EQ(opened.testExitCode, 0) << opened.output;
    EXPECT_EQ(ListFolder(appData_), "");
    EXPECT_EQ(ListFolder(packer.Data()), data);
}

// The data folder's path is code page 936 like every path the program hands on: a user
// folder it cannot hold is reached by its short name.
TEST_F(ReadOnlyPlaces, UsersFolderCodePage936CannotHoldIsReachedByItsShortName) {
    const std::wstring korean = WideOfGbk(temp_.Path()) + Wide(u8"\\김민수");
    ASSERT_TRUE(CreateDirectoryW(korean.c_str(), nullptr));
    ASSERT_TRUE(CreateDirectoryW((korean + L"\\AppData").c_str(), nullptr));
    const ScopedEnvironment appData(L"APPDATA", korean + L"\\AppData");
    ASSERT_NO_FATAL_FAILURE(MakePacker(ProgramName(), DataFolder::Missing));
    const PackerFolder& packer = *packer_;
    const ReadOnlyFolder readOnly(program_);
    ASSERT_TRUE(readOnly.Mounted());

    EXPECT_EQ(packer.Run({Item(u8"报告.txt")}, items_), kPacked);

    EXPECT_EQ(ListFolderWide(korean + L"\\AppData\\packer\\data"),
              Sorted({L"Rar.exe", Wide(u8"压缩配置.ini"), Wide(u8"注释.txt")}));
    const Opened opened = Open(Item(u8"报告（密码：") + Text(kDefaultPassword) + Gbk(u8"）.rar"), kDefaultPassword);
    EXPECT_EQ(opened.testExitCode, 0) << opened.output;
}

// 输出文件夹 sends the archive, and every temporary file of its making, to that folder, named
// and published by the same rules as beside the item: a second archive takes "(2)".
struct OutputCase {
    const char* name;
    const char8_t* value;   // "<temp>" stands for the test's folder
    const char8_t* folder;  // where the archives must appear, below the test's folder
};
void PrintTo(const OutputCase& c, std::ostream* out) { *out << c.name; }

class OutputFolderValue : public ReadOnlyPlaces, public ::testing::WithParamInterface<OutputCase> {};

TEST_P(OutputFolderValue, ReceivesTheArchives) {
    const OutputCase& c = GetParam();
    const ScopedEnvironment profile(L"USERPROFILE", WideOfGbk(InTemp(u8"用户")));
    ASSERT_NO_FATAL_FAILURE(MakePacker(ProgramName()));
    const PackerFolder& packer = *packer_;
    ASSERT_TRUE(MakeFolder(InTemp(u8"用户")));
    ASSERT_TRUE(MakeFolder(InTemp(c.folder)));
    ASSERT_TRUE(WriteLoggedSettings(Gbk(u8"输出文件夹=") + GbkOf(WithTemp(c.value))));

    EXPECT_EQ(packer.Run({Item(u8"报告.txt")}, items_), kPacked) << LastOutcome(packer.Log());
    EXPECT_EQ(packer.Run({Item(u8"报告.txt")}, items_), kPacked) << LastOutcome(packer.Log());

    EXPECT_EQ(ListFolder(InTemp(c.folder)),
              Listing({Gbk(u8"报告（密码：38wf）.rar"), Gbk(u8"报告（密码：38wf）(2).rar")}));
    EXPECT_EQ(ListFolder(items_), Gbk(u8"报告.txt").Bytes());
    const Opened opened = Open(InTemp(c.folder) + Gbk(u8"\\报告（密码：38wf）(2).rar"), "38wf");
    EXPECT_EQ(opened.names, std::vector<std::string>{Utf8(u8"报告.txt")}) << opened.output;
    EXPECT_EQ(opened.comment, Utf8(u8"注释")) << opened.output;
}

INSTANTIATE_TEST_SUITE_P(
    Values, OutputFolderValue,
    ::testing::Values(OutputCase{"Absolute", u8"<temp>\\输出", u8"输出"},
                      OutputCase{"SlashesAndTrailingSeparator", u8"<temp>/输出/", u8"输出"},
                      OutputCase{"BelowTheProgramsFolder", u8"归档", u8"程序\\归档"},
                      OutputCase{"BesideTheProgramsFolder", u8"..\\输出", u8"输出"},
                      OutputCase{"Variable", u8"%USERPROFILE%\\归档", u8"用户\\归档"}),
    [](const auto& info) { return std::string(info.param.name); });

// A folder code page 936 cannot hold, named through a variable, takes the archive too: the
// archiver then works in that folder, with the item named by its full path.
TEST_F(ReadOnlyPlaces, OutputFolderCodePage936CannotHold) {
    const std::wstring korean = WideOfGbk(temp_.Path()) + Wide(u8"\\한국");
    ASSERT_TRUE(CreateDirectoryW(korean.c_str(), nullptr));
    const ScopedEnvironment variable(L"PACKER_TEST_OUTPUT", korean);
    ASSERT_NO_FATAL_FAILURE(MakePacker(ProgramName()));
    const PackerFolder& packer = *packer_;
    ASSERT_TRUE(WriteLoggedSettings(Gbk(u8"输出文件夹=%PACKER_TEST_OUTPUT%")));

    EXPECT_EQ(packer.Run({Item(u8"报告.txt")}, items_), kPacked) << LastOutcome(packer.Log());

    EXPECT_EQ(ListFolderWide(korean), std::vector<std::wstring>{Wide(u8"报告（密码：38wf）.rar")});
    EXPECT_EQ(ListFolder(items_), Gbk(u8"报告.txt").Bytes());
}

// An item on media that cannot be written gets no archive beside it, and the reason tells of
// 输出文件夹; with it, items there (also one whose name code page 936 cannot hold) are packed
// into that folder, and the media stay as they were.
TEST_F(ReadOnlyPlaces, ItemsOnReadOnlyMediaArePackedIntoTheOutputFolder) {
    const Text disc = Item(u8"光盘");
    ASSERT_TRUE(MakeFolder(disc));
    ASSERT_TRUE(WriteWholeFile(disc + Gbk(u8"\\照片.jpg"), "photo"));
    ASSERT_TRUE(WriteWholeFileWide(WideOfGbk(disc) + Wide(u8"\\한국.txt"), "korean"));
    ASSERT_TRUE(MakeFolder(InTemp(u8"输出")));
    ASSERT_NO_FATAL_FAILURE(MakePacker(ProgramName()));
    const PackerFolder& packer = *packer_;
    ASSERT_TRUE(WriteLoggedSettings());
    const ReadOnlyFolder readOnly(disc);
    ASSERT_TRUE(readOnly.Mounted());

    EXPECT_EQ(packer.Run({disc + Gbk(u8"\\照片.jpg")}, items_), kItemNotPacked);
    EXPECT_EQ(LastOutcome(packer.Log()),
              Utf8(u8"未压缩：压缩包所在的文件夹无法写入（要把压缩包放到别处，请设置 输出文件夹=文件夹）"));

    ASSERT_TRUE(WriteLoggedSettings(Gbk(u8"输出文件夹=") + InTemp(u8"输出")));
    EXPECT_EQ(packer.Run({disc + Gbk(u8"\\照片.jpg")}, items_), kPacked) << LastOutcome(packer.Log());
    EXPECT_EQ(packer.RunWide({WideOfGbk(disc) + Wide(u8"\\한국.txt")}, WideOfGbk(items_)), kPacked)
        << LastOutcome(packer.Log());

    EXPECT_EQ(ListFolderWide(WideOfGbk(InTemp(u8"输出"))),
              Sorted({Wide(u8"照片（密码：38wf）.rar"), Wide(u8"한국（密码：38wf）.rar")}));
    EXPECT_EQ(Open(InTemp(u8"输出\\照片（密码：38wf）.rar"), "38wf").testExitCode, 0);
    EXPECT_EQ(ListFolderWide(WideOfGbk(disc)), Sorted({Wide(u8"照片.jpg"), Wide(u8"한국.txt")}));
}

// An output folder that cannot take the archive makes none, and says why: the archive never
// lands anywhere else, and no file is left anywhere.
struct UnusableCase {
    const char* name;
    const char8_t* value;  // of 输出文件夹; "<temp>" stands for the test's folder
    bool readOnly;         // the folder <temp>\输出 is made and mounted read-only
    bool unicodeSettings;  // the settings file is saved as UTF-8 with a byte-order mark
    const char8_t* outcome;
};
void PrintTo(const UnusableCase& c, std::ostream* out) { *out << c.name; }

class UnusableOutputFolder : public ReadOnlyPlaces, public ::testing::WithParamInterface<UnusableCase> {};

TEST_P(UnusableOutputFolder, MakesNoArchiveAndSaysWhy) {
    const UnusableCase& c = GetParam();
    const Text project = Item(u8"项目");
    ASSERT_TRUE(MakeFolder(project));
    ASSERT_TRUE(MakeFolder(project + Gbk(u8"\\归档")));
    ASSERT_TRUE(WriteWholeFile(project + Text("\\a.txt"), "a"));
    ASSERT_TRUE(MakeFolder(InTemp(u8"输出")));
    ASSERT_NO_FATAL_FAILURE(MakePacker(ProgramName()));
    const PackerFolder& packer = *packer_;
    const std::wstring value = WithTemp(c.value);
    if (c.unicodeSettings) {
        ASSERT_TRUE(packer.WriteSettingsFile("\xEF\xBB\xBF" + Utf8(u8"[初始化]\r\n密码=38wf\r\n文件名带密码=真\r\n日志=真\r\n输出文件夹=") +
                                             Utf8Of(value)));
    } else {
        ASSERT_TRUE(WriteLoggedSettings(Gbk(u8"输出文件夹=") + GbkOf(value)));
    }
    std::optional<ReadOnlyFolder> readOnly;
    if (c.readOnly) {
        readOnly.emplace(InTemp(u8"输出"));
        ASSERT_TRUE(readOnly->Mounted());
    }
    const std::string items = ListFolder(items_);

    EXPECT_EQ(packer.Run({project}, items_), kItemNotPacked);

    EXPECT_EQ(LastOutcome(packer.Log()), Utf8(c.outcome));
    EXPECT_EQ(ListFolder(items_), items);
    EXPECT_EQ(ListFolder(project), Listing({Text("a.txt"), Gbk(u8"归档")}));
    EXPECT_EQ(ListFolder(project + Gbk(u8"\\归档")), "");
    EXPECT_EQ(ListFolder(InTemp(u8"输出")), "");
}

INSTANTIATE_TEST_SUITE_P(
    Values, UnusableOutputFolder,
    ::testing::Values(
        // A folder that does not exist is made, but not on a drive that is not there.
        UnusableCase{"OnNoDrive", u8"Q:\\没有\\输出", false, false, u8"未压缩：输出文件夹不存在"},
        UnusableCase{"VariableNotSet", u8"%PACKER_TEST_NOT_SET%\\输出", false, false, u8"未压缩：输出文件夹不存在"},
        UnusableCase{"AFile", u8"<temp>\\items\\报告.txt", false, false, u8"未压缩：输出文件夹不存在"},
        UnusableCase{"ReadOnly", u8"<temp>\\输出", true, false, u8"未压缩：输出文件夹无法写入"},
        UnusableCase{"InsideTheFolderPacked", u8"<temp>\\items\\项目\\归档", false, false,
                     u8"未压缩：输出文件夹在要压缩的文件夹里面"},
        UnusableCase{"TheFolderPackedItself", u8"<temp>\\items\\项目", false, false,
                     u8"未压缩：输出文件夹在要压缩的文件夹里面"},
        // A folder that code page 936 cannot name is looked for as any other.
        UnusableCase{"OutsideCodePage936AndMissing", u8"Q:\\한국", false, true, u8"未压缩：输出文件夹不存在"},
        // Nor under a file, nor inside the folder being packed.
        UnusableCase{"UnderAFile", u8"<temp>\\items\\报告.txt\\输出", false, false, u8"未压缩：输出文件夹不存在"},
        UnusableCase{"MissingInsideTheFolderPacked", u8"<temp>\\items\\项目\\新\\归档", false, false,
                     u8"未压缩：输出文件夹在要压缩的文件夹里面"}),
    [](const auto& info) { return std::string(info.param.name); });

// An output folder the user named but did not make is made, with every folder above it that
// is missing, and the archive goes there.
TEST_F(ReadOnlyPlaces, AMissingOutputFolderIsMadeWithItsParents) {
    ASSERT_NO_FATAL_FAILURE(MakePacker(ProgramName()));
    ASSERT_TRUE(WriteLoggedSettings(Gbk(u8"输出文件夹=") + InTemp(u8"新\\压缩包")));

    EXPECT_EQ(packer_->Run({Item(u8"报告.txt")}, items_), kPacked) << LastOutcome(packer_->Log());

    EXPECT_EQ(ListFolderWide(WideOfGbk(InTemp(u8"新\\压缩包"))), std::vector<std::wstring>{Wide(u8"报告（密码：38wf）.rar")});
    EXPECT_EQ(Open(InTemp(u8"新\\压缩包\\报告（密码：38wf）.rar"), "38wf").testExitCode, 0);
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
    const char8_t* outcome;
};
void PrintTo(const FullCase& c, std::ostream* out) { *out << c.name; }

class FullDisk : public ReadOnlyPlaces, public ::testing::WithParamInterface<FullCase> {};

TEST_P(FullDisk, IsTheReasonWhenTheArchiverFilledIt) {
    const FullCase& c = GetParam();
    const Text stick = InTemp(u8"小盘");
    ASSERT_TRUE(MakeFolder(stick));
    const SmallFileSystem small(stick, 256 * 1024);
    ASSERT_TRUE(small.Mounted());
    ASSERT_NO_FATAL_FAILURE(MakePacker(ProgramName()));
    const PackerFolder& packer = *packer_;
    ASSERT_TRUE(WriteLoggedSettings(Gbk(u8"输出文件夹=") + stick));
    ASSERT_TRUE(packer.PlaceRecorder());
    ASSERT_TRUE(c.fill ? packer.SetRecorderFill(c.exitCode, c.volumeBytes, c.removes) : packer.SetRecorderExit(c.exitCode, true));

    EXPECT_EQ(packer.Run({Item(u8"报告.txt")}, items_), kItemNotPacked);

    // A full disk says how much the archive took at least and what was left at the tightest
    // look: the archive took more than the stick held for it.
    const std::string outcome = LastOutcome(packer.Log());
    std::smatch sizes;
    if (std::regex_match(outcome, sizes, std::regex(Utf8(c.outcome) + Utf8(u8"（至少需要 ([0-9.]+) KB，可用 ([0-9.]+) (KB|字节)）")))) {
        EXPECT_GE(std::stod(sizes[1]), 128.0) << outcome;
        EXPECT_LE(std::stod(sizes[1]), 256.0) << outcome;
        EXPECT_LT(std::stod(sizes[2]), 128.0) << outcome;
    } else {
        EXPECT_EQ(outcome, Utf8(c.outcome));
        EXPECT_NE(c.outcome, std::u8string_view(u8"未压缩：磁盘空间不足")) << "a full disk says how full";
    }
    EXPECT_EQ(ListFolder(stick), "");
    EXPECT_EQ(ListFolder(items_), Gbk(u8"报告.txt").Bytes());
}

// A disk already full refuses even the comment's copy, the first file written there; the
// copy begun is not left behind.
TEST_F(ReadOnlyPlaces, DiskFullBeforeTheArchiverStarts) {
    const Text stick = InTemp(u8"小盘");
    ASSERT_TRUE(MakeFolder(stick));
    const SmallFileSystem small(stick, 64 * 1024);
    ASSERT_TRUE(small.Mounted());
    ASSERT_FALSE(WriteWholeFile(stick + Text("\\filler"), std::string(128 * 1024, 'x'))) << "the disk is not full";
    ASSERT_NO_FATAL_FAILURE(MakePacker(ProgramName()));
    const PackerFolder& packer = *packer_;
    ASSERT_TRUE(WriteLoggedSettings(Gbk(u8"输出文件夹=") + stick));

    EXPECT_EQ(packer.Run({Item(u8"报告.txt")}, items_), kItemNotPacked);

    EXPECT_EQ(LastOutcome(packer.Log()), Utf8(u8"未压缩：磁盘空间不足"));
    EXPECT_EQ(ListFolder(stick), "filler");
}

// Before the archiver starts: data that cannot shrink needs its size on the disk, so a stick
// with less room gets no archive, says how much was needed and how much is free, and the
// archiver is never started.
TEST_F(ReadOnlyPlaces, DiskTooSmallForWhatCannotShrinkIsToldBeforeTheArchiverStarts) {
    const Text stick = InTemp(u8"小盘");
    ASSERT_TRUE(MakeFolder(stick));
    const SmallFileSystem small(stick, 1024 * 1024);
    ASSERT_TRUE(small.Mounted());
    ASSERT_NO_FATAL_FAILURE(MakePacker(ProgramName()));
    const PackerFolder& packer = *packer_;
    ASSERT_TRUE(WriteLoggedSettings(Gbk(u8"输出文件夹=") + stick));
    ASSERT_TRUE(packer.PlaceRecorder());
    ASSERT_TRUE(packer.SetRecorderExit(0, true));
    ASSERT_TRUE(WriteWholeFile(Item(u8"录像.mp4"), Incompressible(2 * 1024 * 1024)));

    EXPECT_EQ(packer.Run({Item(u8"录像.mp4")}, items_), kItemNotPacked);

    const std::string outcome = LastOutcome(packer.Log());
    std::smatch sizes;
    ASSERT_TRUE(std::regex_match(outcome, sizes, std::regex(Utf8(u8"未压缩：磁盘空间不足（至少需要 2\\.0 MB，可用 ([0-9.]+) KB）"))))
        << outcome;
    EXPECT_GT(std::stod(sizes[1]), 900.0) << "the stick is empty: " << outcome;
    EXPECT_FALSE(PathExists(packer.Data() + Text("\\recorded-args.bin"))) << "the archiver was started";
    EXPECT_EQ(ListFolder(stick), "");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FullDisk,
    ::testing::Values(FullCase{"ReadErrorInOnePiece", 12, true, 0, false, u8"未压缩：磁盘空间不足"},
                      FullCase{"WriteErrorInOnePiece", 5, true, 0, false, u8"未压缩：磁盘空间不足"},
                      FullCase{"WriteErrorInVolumes", 5, true, 64 * 1024, false, u8"未压缩：磁盘空间不足"},
                      FullCase{"ReadErrorArchiveRemoved", 12, true, 0, true, u8"未压缩：磁盘空间不足"},
                      FullCase{"ReadErrorWithRoomLeft", 12, false, 0, false, u8"未压缩：读取出错"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
