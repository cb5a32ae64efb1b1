// packer.exe with the optional settings, run with the recording stand-in as data\Rar.exe:
// each key adds exactly its own switch, a value that is not valid adds nothing, no value
// can become another switch or command, volumes are published as one set, several items
// are packed one by one, and the log says what came of each.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "support/Files.h"
#include "support/Gbk.h"
#include "support/PackerFixture.h"
#include "support/Recorded.h"
#include "support/WineDrive.h"

namespace {

class OptionsRun : public PackerFixture {
protected:
    // The settings file: the password 38wf shown in the name, then the lines given.
    void Prepare(const std::wstring& moreSettings, const wchar_t* nameShowsPassword = L"真") {
        ASSERT_NO_FATAL_FAILURE(MakePacker());
        ASSERT_TRUE(WriteSettings(L"38wf", nameShowsPassword, moreSettings));
        ASSERT_TRUE(packer_->PlaceRecorder());
        ASSERT_TRUE(MakeFolder(current_));
    }

    // What the archiver received, its temporary names as fixed texts (support/Recorded.h).
    std::optional<std::vector<std::wstring>> Recorded() const {
        return WithTemporaryNames(ReadRecordedArgs(packer_->Data()), items_.units + L"\\");
    }
    std::wstring RecordedLine() const {
        return WithTemporaryNames(ReadRecordedCommandLine(packer_->Data()).value_or(L""), items_.units + L"\\");
    }
};

// Each case's settings against the same settings without the optional keys: the archiver
// gets the same arguments with the case's switches added before the archive, and nothing else.
struct ArgumentsCase {
    const char* name;
    std::wstring settings;
    std::vector<std::wstring> added;
};
void PrintTo(const ArgumentsCase& c, std::ostream* out) { *out << c.name; }

class OptionArguments : public OptionsRun, public ::testing::WithParamInterface<ArgumentsCase> {};

TEST_P(OptionArguments, AddExactlyTheirOwnSwitches) {
    const ArgumentsCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(Prepare(L""));
    ASSERT_TRUE(packer_->SetRecorderExit(0, true));
    const WideText item = Item(L"报告.txt");
    ASSERT_TRUE(WriteWholeFile(item, BytesOf("item")));
    ASSERT_EQ(packer_->Run({item}, current_), 0);
    std::optional<std::vector<std::wstring>> intended = Recorded();
    const std::wstring plainLine = RecordedLine();
    ASSERT_NE(intended, std::nullopt);
    ASSERT_TRUE(DeleteFileW(Item(L"报告（密码：38wf）.rar").CStr()));

    ASSERT_TRUE(WriteSettings(L"38wf", L"真", c.settings));
    ASSERT_EQ(packer_->Run({item}, current_), 0);

    const auto archive = std::find(intended->begin(), intended->end(), L"<temporary>");
    ASSERT_NE(archive, intended->end());
    intended->insert(archive, c.added.begin(), c.added.end());
    EXPECT_EQ(ShownArguments(Recorded()), ShownArguments(intended));
    if (c.added.empty()) {
        EXPECT_EQ(Utf8Of(RecordedLine()), Utf8Of(plainLine)) << "the line changed";
    }
    EXPECT_EQ(ListFolder(items_), Listing({L"报告.txt", L"报告（密码：38wf）.rar"}));
    EXPECT_EQ(ListFolder(current_), L"") << "cmd.exe ran more than the archiver";
}

INSTANTIATE_TEST_SUITE_P(
    Keys, OptionArguments,
    ::testing::Values(
        ArgumentsCase{"VolumeSize", L"分卷大小=1950m", {L"-v1950m"}},
        // Upper case would be thousands, millions, billions to the archiver.
        ArgumentsCase{"VolumeSizeUpperCaseIsBinary", L"分卷大小=4GB", {L"-v4g"}},
        ArgumentsCase{"RecoveryRecord", L"恢复记录=3", {L"-rr3%"}},
        ArgumentsCase{"RecoveryVolumes", L"分卷大小=100k\r\n恢复卷=3", {L"-v100k", L"-rv3"}},
        ArgumentsCase{"RecoveryVolumesInPercent", L"分卷大小=100k\r\n恢复卷=10％", {L"-v100k", L"-rv10%"}},
        // Without volumes there is nothing to recover: the key adds nothing.
        ArgumentsCase{"RecoveryVolumesWithoutVolumes", L"恢复卷=3", {}},
        ArgumentsCase{"RecoveryVolumesOutOfRange", L"分卷大小=100k\r\n恢复卷=101", {L"-v100k"}},
        // The dropped item is never left out, whatever the masks say, and masks never reach
        // the line: a file dropped alone adds nothing (what a folder adds is tested below).
        ArgumentsCase{"Exclude", L"排除=Thumbs.db; desktop.ini ;*.tmp；报告.txt", {}},
        ArgumentsCase{"TestAfterPacking", L"压缩后测试=真", {L"-t"}},
        ArgumentsCase{"AllTogether",
                      L"多项分别压缩=真\r\n分卷大小=100k\r\n恢复记录=10%\r\n排除=临时 文件.txt\r\n压缩后测试=真\r\n日志=真",
                      {L"-v100k", L"-rr10%", L"-t"}},
        // Absent, empty or not valid: the line the program always wrote, to the byte.
        ArgumentsCase{"EmptyValues", L"多项分别压缩=\r\n分卷大小=\r\n恢复记录=\r\n排除=\r\n压缩后测试=\r\n日志=", {}},
        ArgumentsCase{"NoValues", L"多项分别压缩=假\r\n压缩后测试=假\r\n日志=假\r\n排除= ; ；", {}},
        ArgumentsCase{"InvalidValues", L"分卷大小=abc\r\n恢复记录=50\r\n压缩后测试=1", {}},
        // Hostile values: a switch, a second command, a variable. No mask can be any of them.
        ArgumentsCase{"SizeAsSwitch", L"分卷大小=-df", {}},
        ArgumentsCase{"SizeWithCommand", L"分卷大小=4g\"&echo x>pwned.txt&\"", {}},
        ArgumentsCase{"SizeAsVariable", L"分卷大小=%PATH%", {}},
        ArgumentsCase{"PercentWithSwitch", L"恢复记录=3 -df", {}},
        ArgumentsCase{"PercentAsVariable", L"恢复记录=%PATH%", {}},
        ArgumentsCase{"RecoveryVolumesAsVariable", L"分卷大小=100k\r\n恢复卷=3%PATH%", {L"-v100k"}},
        ArgumentsCase{"YesAsSwitch", L"压缩后测试=-t\r\n多项分别压缩=-df", {}},
        ArgumentsCase{"MaskAsSwitch", L"排除=-df", {}},
        ArgumentsCase{"MaskBreakingOutOfQuotes", L"排除=a\"&echo x>pwned.txt&\"", {}},
        ArgumentsCase{"MaskAsVariable", L"排除=%PATH%", {}},
        ArgumentsCase{"MaskAsListFile", L"排除=@", {}}),
    [](const auto& info) { return std::string(info.param.name); });

// What cannot shrink reaches the archiver as one -ms list, largest first, with the method
// 压缩方式 asks for; with 存储 everything is stored and no list is needed. Hostile names stay
// entries of the list: one with a blank, one like a switch, one with a variable.
struct StoringCase {
    const char* name;
    std::wstring settings;
    std::wstring method;
    std::vector<std::wstring> stored;  // the -ms arguments, as the archiver splits them
};
void PrintTo(const StoringCase& c, std::ostream* out) { *out << c.name; }

class StoredList : public OptionsRun, public ::testing::WithParamInterface<StoringCase> {};

TEST_P(StoredList, ReachesTheArchiverWithItsMethod) {
    const StoringCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(Prepare(c.settings));
    ASSERT_TRUE(packer_->SetRecorderExit(0, true));
    const WideText folder = Item(L"分享");
    ASSERT_TRUE(MakeFolder(folder));
    ASSERT_TRUE(WriteWholeFile(Item(L"分享\\片段.mp4"), Incompressible(900 * 1024)));
    ASSERT_TRUE(WriteWholeFile(Item(L"分享\\数据.qqq"), Incompressible(600 * 1024)));
    ASSERT_TRUE(WriteWholeFile(Item(L"分享\\my level.dat"), Incompressible(1200 * 1024)));
    ASSERT_TRUE(WriteWholeFile(Item(L"分享\\-df.dat"), Incompressible(1100 * 1024)));
    ASSERT_TRUE(WriteWholeFile(Item(L"分享\\%PATH%.dat"), Incompressible(1050 * 1024)));
    ASSERT_TRUE(WriteWholeFile(Item(L"分享\\log.dat"), BytesOf(std::string(1300 * 1024, 'a'))));
    ASSERT_TRUE(WriteWholeFile(Item(L"分享\\说明.txt"), BytesOf(std::string(500 * 1024, 'a'))));

    ASSERT_EQ(packer_->Run({folder}, current_), 0);

    const std::optional<std::vector<std::wstring>> args = Recorded();
    ASSERT_NE(args, std::nullopt);
    std::vector<std::wstring> methods;
    std::vector<std::wstring> stored;
    for (const std::wstring& arg : *args) {
        if (arg.size() == 3 && arg.starts_with(L"-m")) methods.push_back(arg);
        if (arg.starts_with(L"-ms")) stored.push_back(arg);
    }
    EXPECT_EQ(methods, std::vector<std::wstring>{c.method});
    EXPECT_EQ(stored, c.stored);
    EXPECT_EQ(ListFolder(current_), L"") << "cmd.exe ran more than the archiver";
}

const std::vector<std::wstring> kStoredList{
    L"-msmy level.dat;-df.dat;%PATH%.dat;mp4;qqq"};

INSTANTIATE_TEST_SUITE_P(Ways, StoredList,
                         ::testing::Values(StoringCase{"Standard", L"", L"-m3", kStoredList},
                                           StoringCase{"Fastest", L"压缩方式=最快", L"-m1", kStoredList},
                                           StoringCase{"Best", L"压缩方式=最大", L"-m5", kStoredList},
                                           StoringCase{"Store", L"压缩方式=存储", L"-m0", {}}),
                         [](const auto& info) { return std::string(info.param.name); });

// Volumes the archiver leaves are published as one set under the archive's name, or all
// under the next free number; after a failure none is left.
struct VolumesCase {
    const char* name;
    unsigned exitCode;
    unsigned volumes;
    std::vector<const wchar_t*> taken;      // names in the items folder before the run
    std::vector<const wchar_t*> published;  // names the run adds there
    const wchar_t* logged;                  // the log's line, after the time and the item
    long runExitCode;                       // packer.exe's
    unsigned recovery = 0;                  // recovery volumes the archiver writes after the volumes
};
void PrintTo(const VolumesCase& c, std::ostream* out) { *out << c.name; }

class PublishedVolumes : public OptionsRun, public ::testing::WithParamInterface<VolumesCase> {};

TEST_P(PublishedVolumes, AreOneSetUnderOneName) {
    const VolumesCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(Prepare(c.recovery ? L"分卷大小=100k\r\n恢复卷=2\r\n日志=真" : L"分卷大小=100k\r\n日志=真"));
    ASSERT_TRUE(packer_->SetRecorderVolumes(c.exitCode, c.volumes, c.recovery));
    const WideText item = Item(L"报告.txt");
    ASSERT_TRUE(WriteWholeFile(item, BytesOf("item")));
    std::vector<std::wstring> expected{L"报告.txt"};
    for (const wchar_t* name : c.taken) {
        ASSERT_TRUE(WriteWholeFile(Item(name), BytesOf("the user's")));
        expected.push_back(name);
    }
    for (const wchar_t* name : c.published) expected.push_back(name);

    ASSERT_EQ(packer_->Run({item}, current_), c.runExitCode);

    EXPECT_EQ(ListFolder(items_), Listing(expected));
    for (const wchar_t* name : c.taken) EXPECT_EQ(ReadWholeFile(Item(name)), BytesOf("the user's"));
    const LogLines log = ReadLog(packer_->Log());
    EXPECT_EQ(log.lines, std::vector<std::wstring>{item.units + c.logged});
}

INSTANTIATE_TEST_SUITE_P(
    Sets, PublishedVolumes,
    ::testing::Values(
        VolumesCase{"ThreeVolumes", 0, 3, {},
                    {L"报告（密码：38wf）.part1.rar", L"报告（密码：38wf）.part2.rar", L"报告（密码：38wf）.part3.rar"},
                    L"\t压缩包：报告（密码：38wf）.part1.rar（共 3 卷）\t完成\t退出码：0", 0},
        VolumesCase{"OneVolumeTakesThePlainName", 0, 1, {}, {L"报告（密码：38wf）.rar"},
                    L"\t压缩包：报告（密码：38wf）.rar\t完成\t退出码：0", 0},
        VolumesCase{"TakenVolumeNameMovesTheSet", 1, 2, {L"报告（密码：38wf）.part2.rar"},
                    {L"报告（密码：38wf）(2).part1.rar", L"报告（密码：38wf）(2).part2.rar"},
                    L"\t压缩包：报告（密码：38wf）(2).part1.rar（共 2 卷）\t完成，但有文件未能读取\t退出码：1", 1},
        VolumesCase{"FailureLeavesNoVolume", 2, 3, {}, {}, L"\t压缩包：无\t未压缩：压缩程序遇到严重错误\t退出码：2",
                    2},
        // Recovery volumes go with the set, under its names, and are not counted as volumes.
        VolumesCase{"RecoveryVolumesGoWithTheSet", 0, 3, {},
                    {L"报告（密码：38wf）.part1.rar", L"报告（密码：38wf）.part2.rar", L"报告（密码：38wf）.part3.rar",
                     L"报告（密码：38wf）.part1.rev", L"报告（密码：38wf）.part2.rev"},
                    L"\t压缩包：报告（密码：38wf）.part1.rar（共 3 卷）\t完成\t退出码：0", 0, 2},
        VolumesCase{"TakenRecoveryVolumeNameMovesTheSet", 0, 2, {L"报告（密码：38wf）.part2.rev"},
                    {L"报告（密码：38wf）(2).part1.rar", L"报告（密码：38wf）(2).part2.rar",
                     L"报告（密码：38wf）(2).part1.rev", L"报告（密码：38wf）(2).part2.rev"},
                    L"\t压缩包：报告（密码：38wf）(2).part1.rar（共 2 卷）\t完成\t退出码：0", 0, 2},
        VolumesCase{"FailureLeavesNoRecoveryVolume", 2, 3, {}, {},
                    L"\t压缩包：无\t未压缩：压缩程序遇到严重错误\t退出码：2", 2, 2}),
    [](const auto& info) { return std::string(info.param.name); });

// One line per item and run, with the outcome the archiver's end gives.
TEST_F(OptionsRun, LogSaysWhatCameOfEachRun) {
    ASSERT_NO_FATAL_FAILURE(Prepare(L"日志=真"));
    const WideText item = Item(L"报告.txt");
    ASSERT_TRUE(WriteWholeFile(item, BytesOf("item")));
    for (unsigned exitCode : {0u, 1u, 2u}) {
        ASSERT_TRUE(packer_->SetRecorderExit(exitCode, true));
        // Published, warned, not packed: packer.exe's own codes for these happen to be the
        // archiver's.
        ASSERT_EQ(packer_->Run({item}, current_), static_cast<long>(exitCode)) << LastOutcome(packer_->Log());
    }

    const std::wstring shown = item.units;
    const LogLines log = ReadLog(packer_->Log());
    EXPECT_TRUE(log.timed);
    EXPECT_EQ(log.lines,
              (std::vector<std::wstring>{
                  shown + L"\t压缩包：报告（密码：38wf）.rar\t完成\t退出码：0",
                  shown + L"\t压缩包：报告（密码：38wf）(2).rar\t完成，但有文件未能读取\t退出码：1",
                  shown + L"\t压缩包：无\t未压缩：压缩程序遇到严重错误\t退出码：2"}));
    EXPECT_EQ(ListFolder(items_), Listing({L"报告.txt", L"报告（密码：38wf）.rar",
                                           L"报告（密码：38wf）(2).rar"}));
}

// The log shows only what the user could see anyway: the password in the archive's name
// when the settings put it there, and nowhere else.
TEST_F(OptionsRun, LogNeverShowsThePasswordByItself) {
    ASSERT_NO_FATAL_FAILURE(Prepare(L"日志=真", L"假"));
    ASSERT_TRUE(packer_->WriteSettingsFile(
        GbkBytes(L"[初始化]\r\n密码=Geheim#77\r\n文件名带密码=假\r\n日志=真\r\n分卷大小=Geheim#77")));
    ASSERT_TRUE(packer_->SetRecorderExit(0, true));
    const WideText item = Item(L"报告.txt");
    ASSERT_TRUE(WriteWholeFile(item, BytesOf("item")));

    ASSERT_EQ(packer_->Run({item}, current_), 0);

    const std::optional<Bytes> log = packer_->Log();
    ASSERT_NE(log, std::nullopt);
    // The size key holds the password's text: it is shown as the value the user typed there.
    const std::wstring ignored = (L"\t已忽略的设置：分卷大小=Geheim#77（应为带 k、m 或 g 的整数，例如 4g）");
    EXPECT_EQ(ReadLog(log).lines, std::vector<std::wstring>{item.units +
                                                           L"\t压缩包：报告.rar\t完成\t退出码：0" + ignored});
}

// Recovery volumes without volumes recover nothing: the log names the key as ignored, and why.
TEST_F(OptionsRun, LogNamesRecoveryVolumesWithoutVolumesAsIgnored) {
    ASSERT_NO_FATAL_FAILURE(Prepare(L"日志=真\r\n恢复卷=3"));
    ASSERT_TRUE(packer_->SetRecorderExit(0, true));
    const WideText item = Item(L"报告.txt");
    ASSERT_TRUE(WriteWholeFile(item, BytesOf("item")));

    ASSERT_EQ(packer_->Run({item}, current_), 0);

    EXPECT_EQ(ReadLog(packer_->Log()).lines,
              std::vector<std::wstring>{item.units + L"\t压缩包：报告（密码：38wf）.rar\t完成\t退出码：0"
                                            L"\t已忽略的设置：恢复卷=3（只在设置了 分卷大小 时有用）"});
}

// Without 日志=真 no log is written.
TEST_F(OptionsRun, NoLogUnlessAskedFor) {
    ASSERT_NO_FATAL_FAILURE(Prepare(L"日志=1"));
    ASSERT_TRUE(packer_->SetRecorderExit(2, true));
    const WideText item = Item(L"报告.txt");
    ASSERT_TRUE(WriteWholeFile(item, BytesOf("item")));

    ASSERT_EQ(packer_->Run({item}, current_), 2);

    EXPECT_EQ(packer_->Log(), std::nullopt);
    EXPECT_EQ(ListFolder(packer_->Data()), Listing({L"Rar.exe", L"recorded-args.bin",
                                                    L"recorded-cmdline.txt", L"recorded-comment.bin",
                                                    L"recorder-exit.txt",
                                                    L"压缩配置.ini", L"注释.txt"}));
}

// Several items at once: with 多项分别压缩=真 each is packed beside itself, and one that
// names nothing to pack (an empty argument, a drive root) is skipped; without it none is.
struct SeveralCase {
    const char* name;
    const wchar_t* settings;
    std::vector<const wchar_t*> archives;
    std::vector<const wchar_t*> logged;  // each line after the item
    long runExitCode;                    // packer.exe's
};
void PrintTo(const SeveralCase& c, std::ostream* out) { *out << c.name; }

class SeveralItems : public OptionsRun, public ::testing::WithParamInterface<SeveralCase> {};

TEST_P(SeveralItems, ArePackedOneByOneOnlyWhenAskedFor) {
    const SeveralCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(Prepare(c.settings));
    ASSERT_TRUE(packer_->SetRecorderExit(0, true));
    const WideText file = Item(L"一.txt");
    const WideText folder = Item(L"二");
    ASSERT_TRUE(WriteWholeFile(file, BytesOf("1")));
    ASSERT_TRUE(MakeFolder(folder));
    ASSERT_TRUE(WriteWholeFile(folder / L"in.txt", BytesOf("2")));
    const WideText stick = temp_ / L"stick";
    ASSERT_TRUE(MakeFolder(stick));
    const WineDrive drive(L'r', stick);
    ASSERT_TRUE(drive.Mapped());

    ASSERT_EQ(packer_->Run({file, WideText(), folder, WideText(L"R:\\")}, current_), c.runExitCode);

    std::vector<std::wstring> expected{L"一.txt", L"二"};
    for (const wchar_t* archive : c.archives) expected.push_back(archive);
    EXPECT_EQ(ListFolder(items_), Listing(expected));
    EXPECT_EQ(ListFolder(stick), L"");
    EXPECT_EQ(ListFolder(current_), L"");
    const std::vector<std::wstring> items{file.units, L"", folder.units, L"R:\\"};
    std::vector<std::wstring> lines;
    for (std::size_t i = 0; i < c.logged.size(); ++i) lines.push_back(items[i] + c.logged[i]);
    EXPECT_EQ(ReadLog(packer_->Log()).lines, lines);
}

INSTANTIATE_TEST_SUITE_P(
    Drops, SeveralItems,
    ::testing::Values(
        SeveralCase{"EachPacked", L"多项分别压缩=真\r\n日志=真",
                    {L"一（密码：38wf）.rar", L"二（密码：38wf）.rar"},
                    {L"\t压缩包：一（密码：38wf）.rar\t完成\t退出码：0",
                     L"\t压缩包：无\t未压缩：空的名字，或整个驱动器、共享文件夹，不能压缩\t退出码：无",
                     L"\t压缩包：二（密码：38wf）.rar\t完成\t退出码：0",
                     L"\t压缩包：无\t未压缩：空的名字，或整个驱动器、共享文件夹，不能压缩\t退出码：无"},
                    2},
        SeveralCase{"NonePackedWithoutTheKey", L"日志=真", {},
                    {L"\t压缩包：无\t未压缩：一次拖入了多个文件或文件夹（要逐个压缩，请设置 多项分别压缩=真）\t退出码：无",
                     L"\t压缩包：无\t未压缩：一次拖入了多个文件或文件夹（要逐个压缩，请设置 多项分别压缩=真）\t退出码：无",
                     L"\t压缩包：无\t未压缩：一次拖入了多个文件或文件夹（要逐个压缩，请设置 多项分别压缩=真）\t退出码：无",
                     L"\t压缩包：无\t未压缩：一次拖入了多个文件或文件夹（要逐个压缩，请设置 多项分别压缩=真）\t退出码：无"},
                    3},
        SeveralCase{"NoValueIsNotYes", L"多项分别压缩=假", {}, {}, 3}),
    [](const auto& info) { return std::string(info.param.name); });

// A password code page 936 cannot hold packs each item, and reaches the archiver as typed.
TEST_F(OptionsRun, PasswordOutsideCodePage936PacksEachItem) {
    ASSERT_NO_FATAL_FAILURE(Prepare(L""));
    ASSERT_TRUE(packer_->SetRecorderExit(0, true));
    ASSERT_TRUE(packer_->WriteSettingsFile(Utf8(L"[初始化]\r\n密码=한글\r\n多项分别压缩=真\r\n日志=真\r\n")));
    ASSERT_TRUE(WriteWholeFile(Item(L"一.txt"), BytesOf("1")));
    ASSERT_TRUE(WriteWholeFile(Item(L"二.txt"), BytesOf("2")));

    ASSERT_EQ(packer_->Run({Item(L"一.txt"), Item(L"二.txt")}, current_), 0);

    EXPECT_EQ(ListFolder(items_), Listing({L"一.txt", L"一.rar", L"二.txt", L"二.rar"}));
    const auto recorded = ReadRecordedArgs(packer_->Data());
    ASSERT_NE(recorded, std::nullopt);
    EXPECT_EQ(recorded->at(3), L"-hp한글");
    const std::vector<std::wstring> lines = ReadLog(packer_->Log()).lines;
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], Item(L"一.txt").units + L"\t压缩包：一.rar\t完成\t退出码：0");
    EXPECT_EQ(lines[1], Item(L"二.txt").units + L"\t压缩包：二.rar\t完成\t退出码：0");
}

// Instances that finish at the same moment all get their line, and the log stays whole.
TEST_F(OptionsRun, InstancesAtOnceLoseNoLogLine) {
    ASSERT_NO_FATAL_FAILURE(Prepare(L"日志=真"));
    ASSERT_TRUE(packer_->SetRecorderExit(0, true));
    const WideText item = Item(L"报告.txt");
    ASSERT_TRUE(WriteWholeFile(item, BytesOf("item")));
    constexpr unsigned kInstances = 4;

    const std::vector<long> codes = RunTogether(
        WideText(L"\"" + packer_->Program().units + L"\" \"" + item.units + L"\""), current_, kInstances);

    EXPECT_EQ(codes, std::vector<long>(kInstances, 0));
    const LogLines log = ReadLog(packer_->Log());
    EXPECT_TRUE(log.timed);
    ASSERT_EQ(log.lines.size(), kInstances);
    std::vector<std::wstring> archives;
    for (const std::wstring& line : log.lines) {
        const std::size_t name = line.find(L"压缩包：");
        ASSERT_NE(name, std::wstring::npos) << line;
        archives.push_back(line.substr(name, line.find(L'\t', name) - name));
        EXPECT_NE(line.find(L"\t完成\t退出码：0"), std::wstring::npos) << line;
    }
    std::sort(archives.begin(), archives.end());
    EXPECT_EQ(archives, (std::vector<std::wstring>{L"压缩包：报告（密码：38wf）(2).rar",
                                                  L"压缩包：报告（密码：38wf）(3).rar",
                                                  L"压缩包：报告（密码：38wf）(4).rar",
                                                  L"压缩包：报告（密码：38wf）.rar"}));
    EXPECT_EQ(ListFolder(packer_->Data()).find(L".lock"), std::wstring::npos);
}

}  // namespace
