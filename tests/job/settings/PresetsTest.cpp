// Presets read from the settings file: what each inherits from 初始化 and overrides, their
// order, the sections that are no preset and why, in every encoding an editor saves; the
// argument an Explorer entry names a preset with, which no item can be; and the preset a
// program's file name asks for.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "job/settings/SettingsFile.h"
#include "job/settings/RunSettings.h"
#include "support/Files.h"
#include "support/Gbk.h"
#include "support/TempFolder.h"

namespace {

// A preset as a line of what a test expects: its name and the keys it differs in.
std::string Described(const Preset& preset) {
    const Settings& s = preset.settings;
    std::string text = Utf8Of(preset.name.units) + ": 密码=" + Utf8Of(s.password.units) +
                       " 文件名带密码=" + (s.nameShowsPassword ? "真" : "假") + " 分卷大小=" +
                       Utf8Of(s.volumeSize.units) + " 压缩方式=" + std::to_string(static_cast<int>(s.compression)) +
                       " 日志=" + (s.log ? "真" : "假") + " 右键菜单=" + (s.explorerMenu ? "真" : "假");
    return text;
}

std::string Described(const NotAPreset& section) {
    return Utf8Of(section.name.units) + " " + std::to_string(static_cast<int>(section.why));
}

template <typename T>
std::vector<std::string> DescribedAll(const std::vector<T>& items) {
    std::vector<std::string> lines;
    for (const T& item : items) lines.push_back(Described(item));
    return lines;
}

constexpr wchar_t kFile[] =
    L"[初始化]\r\n密码=38wf\r\n文件名带密码=真\r\n日志=真\r\n右键菜单=真\r\n"
    L"[仅存储]\r\n压缩方式=存储\r\n"
    L"[百度网盘]\r\n分卷大小=4000m\r\n压缩方式=最快\r\n"
    // Keys a preset names with an empty value are its own: no password, no log.
    L"[不加密]\r\n密码=\r\n日志=\r\n右键菜单=假\r\n"
    L"[ 群文件 ]\r\n密码=qun2024\r\n文件名带密码=假\r\n"
    L"[]\r\n压缩方式=存储\r\n"
    L"[a:b]\r\n[100%]\r\n[默认]\r\n[x|y]\r\n"
    L"[仅存储]\r\n压缩方式=最大\r\n"
    L"[Photos]\r\n压缩方式=存储\r\n[PHOTOS]\r\n压缩方式=最大\r\n"
    L"[初始化]\r\n密码=second\r\n";

const std::vector<std::string> kPresets = {
    "仅存储: 密码=38wf 文件名带密码=真 分卷大小= 压缩方式=2 日志=真 右键菜单=真",
    "百度网盘: 密码=38wf 文件名带密码=真 分卷大小=4000m 压缩方式=1 日志=真 右键菜单=真",
    "不加密: 密码= 文件名带密码=真 分卷大小= 压缩方式=0 日志=假 右键菜单=真",
    "群文件: 密码=qun2024 文件名带密码=假 分卷大小= 压缩方式=0 日志=真 右键菜单=真",
    "Photos: 密码=38wf 文件名带密码=真 分卷大小= 压缩方式=2 日志=真 右键菜单=真",
};
const std::vector<std::string> kNotPresets = {
    " " + std::to_string(static_cast<int>(NotAPresetBecause::EmptyName)),
    "a:b " + std::to_string(static_cast<int>(NotAPresetBecause::NotInAFileName)),
    "100% " + std::to_string(static_cast<int>(NotAPresetBecause::Percent)),
    "默认 " + std::to_string(static_cast<int>(NotAPresetBecause::DefaultEntryName)),
    "x|y " + std::to_string(static_cast<int>(NotAPresetBecause::NotInAFileName)),
    "仅存储 " + std::to_string(static_cast<int>(NotAPresetBecause::Duplicate)),
    "PHOTOS " + std::to_string(static_cast<int>(NotAPresetBecause::Duplicate)),
};

class PresetsInEveryEncoding : public ::testing::TestWithParam<SavedAs> {};

// Every preset takes 初始化's keys and overrides those it names; in the file's order; the
// first section of a name counts, as the INI reader reads only that one; the names that
// cannot be presets are listed with why. The same in every encoding.
TEST_P(PresetsInEveryEncoding, InheritOverrideAndKeepTheFilesOrder) {
    TempFolder temp;
    const WideText path = temp / L"压缩配置.ini";
    ASSERT_TRUE(WriteWholeFile(path, GetParam().encode(kFile)));

    const SettingsFile file = ReadSettingsFile(path);

    EXPECT_EQ(file.defaults.password.units, L"38wf");
    EXPECT_TRUE(file.defaults.log);
    EXPECT_EQ(DescribedAll(file.presets), kPresets);
    EXPECT_EQ(DescribedAll(file.notPresets), kNotPresets);
}

INSTANTIATE_TEST_SUITE_P(Encodings, PresetsInEveryEncoding, ::testing::ValuesIn(kEditorEncodings),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Presets, AFileWithoutOtherSectionsOrNoFileHasNone) {
    EXPECT_TRUE(CheckSettingsFile(WideText{L"[初始化]\r\n密码=38wf\r\n"}).presets.empty());
    EXPECT_TRUE(CheckSettingsFile(WideText()).presets.empty());
    TempFolder temp;
    const SettingsFile missing = ReadSettingsFile(temp / L"none.ini");
    EXPECT_TRUE(missing.presets.empty());
    EXPECT_TRUE(missing.notPresets.empty());
}

// A preset of a file without 初始化 still packs with its own keys, and without the others.
TEST(Presets, APresetWithoutInitialSectionHasOnlyItsOwnKeys) {
    const SettingsFile file = CheckSettingsFile(WideText{L"[仅存储]\r\n压缩方式=存储\r\n"});
    ASSERT_EQ(file.presets.size(), 1u);
    EXPECT_EQ(file.presets[0].settings.compression, CompressionWay::Store);
    EXPECT_TRUE(file.presets[0].settings.password.Empty());
}

// A value a preset names that is not valid is ignored as in 初始化, and listed.
TEST(Presets, APresetsInvalidValueIsIgnoredAndListed) {
    const SettingsFile file =
        CheckSettingsFile(WideText{L"[初始化]\r\n分卷大小=1g\r\n[坏]\r\n分卷大小=abc\r\n"});
    ASSERT_EQ(file.presets.size(), 1u);
    EXPECT_TRUE(file.presets[0].settings.volumeSize.Empty());
    ASSERT_EQ(file.presets[0].settings.ignored.size(), 1u);
    EXPECT_EQ(file.presets[0].settings.ignored[0].value.units, L"abc");
}

// The argument form: the preset's name after "|预设=", the empty name for 初始化; anything
// else is an item.
TEST(PresetArgument, NamesThePresetAndNothingElseDoes) {
    EXPECT_EQ(PresetArgument(WideText{L"仅存储"}).units, L"|预设=仅存储");
    EXPECT_EQ(PresetOfArgument(PresetArgument(WideText{L"A=B 1"})), WideText{L"A=B 1"});
    EXPECT_EQ(PresetOfArgument(PresetArgument(WideText())), WideText());
    for (const wchar_t* item : {L"D:\\Work\\报告", L"报告.docx", L"预设=仅存储", L"/预设=仅存储", L"\\\\?\\C:\\预设",
                                L"C:\\a\\|预设=仅存储", L" |预设=仅存储", L"|预设", L""}) {
        EXPECT_FALSE(PresetOfArgument(WideText{item})) << Utf8Of(item);
    }
}

// No file, folder or stream can bear the argument, wherever it is tried: Windows refuses
// the name ("|" is invalid in every path), so the argument can never name an item.
TEST(PresetArgument, NoFileFolderOrStreamCanBearIt) {
    TempFolder temp;
    const std::wstring folder = temp.Path().units;
    const std::wstring argument = PresetArgument(WideText{L"仅存储"}).units;
    for (const std::wstring& path : {argument, folder + L"\\" + argument, folder + L"\\x.txt:" + argument,
                                     folder + L"/" + argument}) {
        SCOPED_TRACE(Utf8Of(path));
        const HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL,
                                        nullptr);
        EXPECT_EQ(file, INVALID_HANDLE_VALUE);
        if (file != INVALID_HANDLE_VALUE) CloseHandle(file);
        EXPECT_FALSE(CreateDirectoryW(path.c_str(), nullptr));
    }
    EXPECT_EQ(ListFolder(temp.Path()), L"");
}

// The program's file name: a preset's name in full-width brackets at its end, any prefix, any
// folder, ASCII case ignored; the longest name that fits; a bracket that fits none is unknown.
struct ProgramCase {
    const char* name;
    const wchar_t* program;
    const wchar_t* preset;  // null: none
    bool unknown;
};
void PrintTo(const ProgramCase& c, std::ostream* out) { *out << c.name; }

class PresetOfProgramTable : public ::testing::TestWithParam<ProgramCase> {};

TEST_P(PresetOfProgramTable, NamesThePresetItsBracketsHold) {
    const ProgramCase& c = GetParam();
    const SettingsFile file = CheckSettingsFile(
        WideText{L"[初始化]\r\n[仅存储]\r\n[存储]\r\n[Photos]\r\n[仅（存储）]\r\n[b]\r\n[a（b]\r\n"});
    const ProgramPreset found = PresetOfProgram(file, WideText{c.program});
    EXPECT_EQ(found.preset ? Utf8Of(found.preset->name.units) : "(none)", c.preset ? Utf8Of(c.preset) : "(none)");
    EXPECT_EQ(found.unknown, c.unknown);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PresetOfProgramTable,
    ::testing::Values(ProgramCase{"Plain", L"C:\\工具\\packer.exe", nullptr, false},
                      ProgramCase{"Preset", L"C:\\工具\\packer（仅存储）.exe", L"仅存储", false},
                      ProgramCase{"AnyPrefix", L"C:\\工具\\打包 for 群（仅存储）.EXE", L"仅存储", false},
                      ProgramCase{"AsciiCaseIgnored", L"C:\\packer（photos）.exe", L"Photos", false},
                      ProgramCase{"WithoutExe", L"C:\\packer（存储）", L"存储", false},
                      ProgramCase{"LongestFits", L"C:\\packer（仅（存储））.exe", L"仅（存储）", false},
                      ProgramCase{"LongestOfNested", L"C:\\x（a（b）.exe", L"a（b", false},
                      ProgramCase{"BracketsInTheFolderOnly", L"C:\\工具（仅存储）\\packer.exe", nullptr, false},
                      ProgramCase{"AsciiBracketsAreACopysNumber", L"C:\\packer (仅存储).exe", nullptr, false},
                      ProgramCase{"WindowsCopy", L"C:\\packer - 副本.exe", nullptr, false},
                      // A copy Windows named keeps its original's preset, however many copies made it.
                      ProgramCase{"CopyOfPreset", L"C:\\packer（仅存储） - 副本.exe", L"仅存储", false},
                      ProgramCase{"EnglishCopy", L"C:\\packer（仅存储） - copy.exe", L"仅存储", false},
                      ProgramCase{"OtherChineseCopy", L"C:\\packer（仅存储） - 复制.exe", L"仅存储", false},
                      ProgramCase{"SecondCopy", L"C:\\packer（仅存储） - 副本 (2).exe", L"仅存储", false},
                      ProgramCase{"CopyOfACopy", L"C:\\packer（仅存储） - 副本 - 副本.exe", L"仅存储", false},
                      ProgramCase{"DownloadedTwice", L"C:\\packer（仅存储）(2).exe", L"仅存储", false},
                      ProgramCase{"DownloadedOften", L"C:\\packer（仅存储） (12).exe", L"仅存储", false},
                      ProgramCase{"CopyOfUnknown", L"C:\\packer（百度网盘） - Copy (3).exe", nullptr, true},
                      ProgramCase{"CopyWordWithoutBlanks", L"C:\\packer（仅存储）-副本.exe", nullptr, false},
                      ProgramCase{"NotANumber", L"C:\\packer（仅存储）(x).exe", nullptr, false},
                      ProgramCase{"EmptyNumber", L"C:\\packer（仅存储）().exe", nullptr, false},
                      ProgramCase{"OnlyACopysSuffix", L"C:\\ - 副本.exe", nullptr, false},
                      ProgramCase{"Unknown", L"C:\\packer（百度网盘）.exe", nullptr, true},
                      ProgramCase{"EmptyBrackets", L"C:\\packer（）.exe", nullptr, true},
                      ProgramCase{"NotAtTheEnd", L"C:\\packer（仅存储）2.exe", nullptr, false}),
    [](const auto& info) { return std::string(info.param.name); });

// A settings file without presets is the tool as it was before them: a copy whose name
// happens to end in brackets packs with 初始化, and only a preset's argument can be unknown.
TEST(PresetOfProgram, AFileWithoutPresetsNamesNoneAndRefusesNothing) {
    const SettingsFile file = CheckSettingsFile(WideText{L"[初始化]\r\n压缩方式=最快\r\n"});
    const ProgramPreset found = PresetOfProgram(file, WideText{L"C:\\packer（百度网盘）.exe"});
    EXPECT_EQ(found.preset, nullptr);
    EXPECT_FALSE(found.unknown);
    EXPECT_FALSE(ChooseRunSettings(file, WideText{L"C:\\packer（1）.exe"}, {WideText{L"D:\\a"}}).unknownPreset);
    EXPECT_TRUE(ChooseRunSettings(file, WideText{L"C:\\packer.exe"}, {WideText{L"|预设=没有"}, WideText{L"D:\\a"}})
                    .unknownPreset);
}

// The run's settings: the argument's preset wins over the file name's and is no item; the
// empty name asks for 初始化 even in a renamed copy; an unknown name refuses.
struct ChoiceCase {
    const char* name;
    const wchar_t* program;
    std::vector<std::wstring> arguments;
    const wchar_t* preset;  // the chosen preset's name, empty for 初始化
    std::vector<std::wstring> items;
    bool unknown;
};
void PrintTo(const ChoiceCase& c, std::ostream* out) { *out << c.name; }

class ChooseRunSettingsTable : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(ChooseRunSettingsTable, ChoosesThePresetAndLeavesTheItems) {
    const ChoiceCase& c = GetParam();
    const SettingsFile file =
        CheckSettingsFile(WideText{L"[初始化]\r\n压缩方式=最快\r\n[仅存储]\r\n压缩方式=存储\r\n[百度网盘]\r\n分卷大小=4000m\r\n"});
    std::vector<WideText> arguments;
    for (const std::wstring& argument : c.arguments) arguments.push_back(WideText{argument});

    const RunSettings run = ChooseRunSettings(file, WideText{c.program}, arguments);

    EXPECT_EQ(Utf8Of(run.preset.units), Utf8Of(c.preset));
    std::vector<std::wstring> items;
    for (const WideText& item : run.arguments) items.push_back(item.units);
    EXPECT_EQ(items, c.items);
    EXPECT_EQ(run.unknownPreset, c.unknown);
    const Preset* preset = FindPreset(file, run.preset);
    EXPECT_EQ(run.settings.compression, preset ? preset->settings.compression : file.defaults.compression);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ChooseRunSettingsTable,
    ::testing::Values(
        ChoiceCase{"Plain", L"C:\\packer.exe", {L"D:\\a"}, L"", {L"D:\\a"}, false},
        ChoiceCase{"Argument", L"C:\\packer.exe", {L"|预设=仅存储", L"D:\\a"}, L"仅存储", {L"D:\\a"}, false},
        ChoiceCase{"ArgumentBeforeSeveralItems", L"C:\\packer.exe", {L"|预设=仅存储", L"D:\\a", L"D:\\b"}, L"仅存储",
                   {L"D:\\a", L"D:\\b"}, false},
        ChoiceCase{"FileName", L"C:\\packer（百度网盘）.exe", {L"D:\\a"}, L"百度网盘", {L"D:\\a"}, false},
        ChoiceCase{"ArgumentWinsOverFileName", L"C:\\packer（百度网盘）.exe", {L"|预设=仅存储", L"D:\\a"}, L"仅存储",
                   {L"D:\\a"}, false},
        ChoiceCase{"EmptyNameIsInitial", L"C:\\packer（百度网盘）.exe", {L"|预设=", L"D:\\a"}, L"", {L"D:\\a"}, false},
        ChoiceCase{"OnlyTheFirstArgumentNamesAPreset", L"C:\\packer.exe", {L"D:\\a", L"|预设=仅存储"}, L"",
                   {L"D:\\a", L"|预设=仅存储"}, false},
        ChoiceCase{"UnknownArgument", L"C:\\packer.exe", {L"|预设=没有", L"D:\\a"}, L"", {L"D:\\a"}, true},
        ChoiceCase{"UnknownFileName", L"C:\\packer（没有）.exe", {L"D:\\a"}, L"", {L"D:\\a"}, true},
        ChoiceCase{"KnownArgumentInUnknownFileName", L"C:\\packer（没有）.exe", {L"|预设=百度网盘", L"D:\\a"},
                   L"百度网盘", {L"D:\\a"}, false},
        ChoiceCase{"InitialIsNoPreset", L"C:\\packer.exe", {L"|预设=初始化", L"D:\\a"}, L"", {L"D:\\a"}, true},
        ChoiceCase{"NoArguments", L"C:\\packer（仅存储）.exe", {}, L"仅存储", {}, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
