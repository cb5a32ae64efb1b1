// The keys' texts, checked: what each asks for, and which values are ignored and why.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "job/settings/Settings.h"
#include "support/Gbk.h"

namespace {

WideText Value(const wchar_t* utf8) { return WideText{utf8}; }

// The texts a case reads, each under its key's name as the settings file spells it; a key
// not named reads as absent.
using Texts = std::vector<std::pair<const wchar_t*, WideText>>;

std::string Shown(const std::vector<WideText>& texts) {
    std::string shown;
    for (const WideText& text : texts) {
        shown += "[";
        shown += Utf8Of(text.units);
        shown += "]";
    }
    return shown;
}

// "<key>=<value>:<why>" for each ignored value, in order.
std::string Shown(const std::vector<IgnoredSetting>& ignored) {
    static const char* const kReasons[] = {"NotYesOrNo", "NotASize",        "NotAPercent", "NotAMethod",
                                           "NotAVolumeCount", "NoVolumes", "NotALength"};
    std::string shown;
    for (const IgnoredSetting& setting : ignored) {
        shown += "[";
        shown += Utf8Of(setting.key.units);
        shown += "=";
        shown += Utf8Of(setting.value.units);
        shown += ":";
        shown += kReasons[static_cast<int>(setting.why)];
        shown += "]";
    }
    return shown;
}

std::string Ignored(const wchar_t* key, const wchar_t* value, const char* why) {
    std::string shown = "[";
    shown += Utf8Of(key);
    shown += "=";
    shown += Utf8Of(value);
    return shown + ":" + why + "]";
}

// What a case asks for: a column per key of kSettingKeys, each at its default unless the
// case says otherwise.
struct Asks {
    const wchar_t* password = L"";
    unsigned randomPasswordLength = 0;
    bool nameShowsPassword = false;
    const wchar_t* nameFormat = L"";
    bool separateItems = false;
    bool separateChildren = false;
    bool mergeItems = false;
    const char* volumeSize = "";
    int recoveryPercent = 0;
    const char* recoveryVolumes = "";
    std::array<const wchar_t*, 4> excludeMasks{};  // as many as a case needs, in order
    bool testAfterPacking = false;
    CompressionWay compression = CompressionWay::Standard;
    bool log = false;
    bool progress = false;
    const wchar_t* outputFolder = L"";
    bool explorerMenu = false;
    bool shareText = false;
    bool failureNotice = true;
};
static_assert(std::size(kSettingKeys) == 18, "a new key gets its column in Asks, its assertion and its cases");

struct SettingsCase {
    const char* name;
    Texts texts;
    Asks asks;
    std::string ignored;  // as Shown gives it
};
void PrintTo(const SettingsCase& c, std::ostream* out) { *out << c.name; }

class SettingsTable : public ::testing::TestWithParam<SettingsCase> {};

TEST_P(SettingsTable, AsksForWhatTheValuesSay) {
    const SettingsCase& c = GetParam();
    std::vector<std::wstring> asked;

    const Settings settings = CheckSettings([&](const wchar_t* key) {
        asked.push_back(key);
        for (const auto& [name, text] : c.texts)
            if (std::wstring(name) == key) return text;
        return WideText{};
    });

    for (const auto& [name, text] : c.texts)
        EXPECT_NE(std::find(asked.begin(), asked.end(), std::wstring(name)), asked.end()) << "no key reads the text given";
    const Asks& a = c.asks;
    EXPECT_EQ(settings.password.units, std::wstring(a.password));
    EXPECT_EQ(settings.randomPasswordLength, a.randomPasswordLength);
    EXPECT_EQ(settings.nameShowsPassword, a.nameShowsPassword);
    EXPECT_EQ(settings.nameFormat.units, std::wstring(a.nameFormat));
    EXPECT_EQ(settings.separateItems, a.separateItems);
    EXPECT_EQ(settings.separateChildren, a.separateChildren);
    EXPECT_EQ(settings.mergeItems, a.mergeItems);
    EXPECT_EQ(Utf8Of(settings.volumeSize.units), a.volumeSize);
    EXPECT_EQ(settings.recoveryPercent, a.recoveryPercent);
    EXPECT_EQ(Utf8Of(settings.recoveryVolumes.units), a.recoveryVolumes);
    std::vector<WideText> masks;
    for (const wchar_t* mask : a.excludeMasks)
        if (mask) masks.push_back(Value(mask));
    EXPECT_EQ(Shown(settings.excludeMasks), Shown(masks));
    EXPECT_EQ(settings.testAfterPacking, a.testAfterPacking);
    EXPECT_EQ(settings.compression, a.compression);
    EXPECT_EQ(settings.log, a.log);
    EXPECT_EQ(settings.progress, a.progress);
    EXPECT_EQ(Shown(settings.ignored), c.ignored);
    EXPECT_EQ(settings.outputFolder.units, std::wstring(a.outputFolder));
    EXPECT_EQ(settings.explorerMenu, a.explorerMenu);
    EXPECT_EQ(settings.shareText, a.shareText);
    EXPECT_EQ(settings.failureNotice, a.failureNotice);
}

Texts Only(const wchar_t* key, WideText text) { return {{key, text}}; }
// 恢复卷 with volumes of 100k.
Texts Volumes(const wchar_t* recoveryVolumes) {
    return {{L"分卷大小", Value(L"100k")}, {L"恢复卷", Value(recoveryVolumes)}};
}

Texts AllSet() {
    return {{L"密码", Value(L"38wf")},
            {L"文件名带密码", Value(L"真")},
            {L"名字格式", Value(L"{名称}_{日期}")},
            {L"多项分别压缩", Value(L"真")},
            {L"子项分别压缩", Value(L"真")},
            {L"多项合并压缩", Value(L"真")},
            {L"分卷大小", Value(L"4g")},
            {L"恢复记录", Value(L"3")},
            {L"恢复卷", Value(L"2")},
            {L"排除", Value(L"Thumbs.db;desktop.ini;*.tmp")},
            {L"压缩后测试", Value(L"真")},
            {L"压缩方式", Value(L"最快")},
            {L"日志", Value(L"真")},
            {L"进度提示", Value(L"真")},
            {L"输出文件夹", Value(L"D:\\压缩包")},
            {L"右键菜单", Value(L"真")},
            {L"复制分享文字", Value(L"真")},
            {L"失败提示", Value(L"假")}};
}

Texts AllInvalid() {
    return {{L"密码", Value(L"비밀번호🎉")},
            {L"文件名带密码", Value(L"对")},
            {L"名字格式", Value(L"{x}")},
            {L"多项分别压缩", Value(L"行")},
            {L"子项分别压缩", Value(L"对")},
            {L"多项合并压缩", Value(L"并")},
            {L"分卷大小", Value(L"abc")},
            {L"恢复记录", Value(L"50")},
            {L"恢复卷", Value(L"101")},
            {L"排除", Value(L"한국어 자료")},
            {L"压缩后测试", Value(L"1")},
            {L"压缩方式", Value(L"-m0")},
            {L"日志", Value(L"yes")},
            {L"进度提示", Value(L"on")},
            {L"输出文件夹", Value(L"D:\\압축 파일")},
            {L"右键菜单", Value(L"开")},
            {L"复制分享文字", Value(L"好")},
            {L"失败提示", Value(L"关")}};
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SettingsTable,
    ::testing::Values(
        SettingsCase{"NothingSet", {}, {}, ""},
        SettingsCase{"AllSet", AllSet(),
                     {.password = L"38wf",
                      .nameShowsPassword = true,
                      .nameFormat = L"{名称}_{日期}",
                      .separateItems = true,
                      .separateChildren = true,
                      .mergeItems = true,
                      .volumeSize = "4g",
                      .recoveryPercent = 3,
                      .recoveryVolumes = "2",
                      .excludeMasks = {L"Thumbs.db", L"desktop.ini", L"*.tmp"},
                      .testAfterPacking = true,
                      .compression = CompressionWay::Fastest,
                      .log = true,
                      .progress = true,
                      .outputFolder = L"D:\\压缩包",
                      .explorerMenu = true,
                      .shareText = true,
                      .failureNotice = false},
                     ""},
        // Each checked key that is not valid is listed, in the order of the keys; a password
        // that asks for no made one, the name rule, the name's pattern and the output folder
        // never are. Characters code page 936 lacks are
        // taken as any others: the password, the mask and the folder as read.
        SettingsCase{"AllInvalid", AllInvalid(),
                     {.password = L"비밀번호🎉", .nameFormat = L"{x}", .excludeMasks = {L"한국어 자료"}, .outputFolder = L"D:\\압축 파일"},
                     Ignored(L"多项分别压缩", L"行", "NotYesOrNo") + Ignored(L"子项分别压缩", L"对", "NotYesOrNo") +
                         Ignored(L"多项合并压缩", L"并", "NotYesOrNo") +
                         Ignored(L"分卷大小", L"abc", "NotASize") +
                         Ignored(L"恢复记录", L"50", "NotAPercent") + Ignored(L"恢复卷", L"101", "NotAVolumeCount") +
                         Ignored(L"压缩后测试", L"1", "NotYesOrNo") + Ignored(L"压缩方式", L"-m0", "NotAMethod") +
                         Ignored(L"日志", L"yes", "NotYesOrNo") +
                         Ignored(L"进度提示", L"on", "NotYesOrNo") + Ignored(L"右键菜单", L"开", "NotYesOrNo") +
                         Ignored(L"复制分享文字", L"好", "NotYesOrNo") + Ignored(L"失败提示", L"关", "NotYesOrNo")},
        // The password is taken as it stands, in any script.
        SettingsCase{"PasswordAsRead", Only(L"密码", Value(L"新密码#1")), {.password = L"新密码#1"}, ""},
        SettingsCase{"PasswordOutsideCodePage936", Only(L"密码", Value(L"한국🎉")), {.password = L"한국🎉"}, ""},
        // 随机 asks for a password made for each archive: 8 characters, or 6 to 32 as written.
        // A length out of range is named and the password made all the same; a word that
        // only starts with 随机 is a password like any other.
        SettingsCase{"RandomPassword", Only(L"密码", Value(L"随机")),
                     {.password = L"随机", .randomPasswordLength = 8}, ""},
        SettingsCase{"RandomPasswordOfTwelve", Only(L"密码", Value(L"随机12")),
                     {.password = L"随机12", .randomPasswordLength = 12}, ""},
        SettingsCase{"RandomPasswordShortest", Only(L"密码", Value(L"随机6")),
                     {.password = L"随机6", .randomPasswordLength = 6}, ""},
        SettingsCase{"RandomPasswordLongest", Only(L"密码", Value(L"随机032")),
                     {.password = L"随机032", .randomPasswordLength = 32}, ""},
        SettingsCase{"RandomPasswordTooShort", Only(L"密码", Value(L"随机5")),
                     {.password = L"随机5", .randomPasswordLength = 8}, Ignored(L"密码", L"随机5", "NotALength")},
        SettingsCase{"RandomPasswordTooLong", Only(L"密码", Value(L"随机33")),
                     {.password = L"随机33", .randomPasswordLength = 8}, Ignored(L"密码", L"随机33", "NotALength")},
        SettingsCase{"RandomPasswordHuge", Only(L"密码", Value(L"随机99999999999")),
                     {.password = L"随机99999999999", .randomPasswordLength = 8},
                     Ignored(L"密码", L"随机99999999999", "NotALength")},
        SettingsCase{"WordStartingWithRandomIsAPassword", Only(L"密码", Value(L"随机应变")), {.password = L"随机应变"}, ""},
        SettingsCase{"RandomWithBlankIsAPassword", Only(L"密码", Value(L"随机 12")), {.password = L"随机 12"}, ""},
        SettingsCase{"RandomInsideIsAPassword", Only(L"密码", Value(L"不随机")), {.password = L"不随机"}, ""},
        // The name's pattern is kept as written: the packing reads it.
        SettingsCase{"NameFormatAsWritten", Only(L"名字格式", Value(L"{名称}-{x}\\..")), {.nameFormat = L"{名称}-{x}\\.."},
                     ""},
        // The name shows the password only with 真; any other value is a quiet no.
        SettingsCase{"NameShowsPassword", Only(L"文件名带密码", Value(L"真")), {.nameShowsPassword = true}, ""},
        SettingsCase{"NameWithoutPassword", Only(L"文件名带密码", Value(L"假")), {}, ""},
        SettingsCase{"NameRuleOtherValueIsNo", Only(L"文件名带密码", Value(L"对")), {}, ""},
        // What a user answering a question writes: 是 and 否 mean 真 and 假, for every yes/no key.
        SettingsCase{"NameRuleYesWord", Only(L"文件名带密码", Value(L"是")), {.nameShowsPassword = true}, ""},
        SettingsCase{"YesWord", Only(L"日志", Value(L"是")), {.log = true}, ""},
        SettingsCase{"NoWord", Only(L"进度提示", Value(L"否")), {}, ""},
        SettingsCase{"FailureNoticeOff", Only(L"失败提示", Value(L"否")), {.failureNotice = false}, ""},
        // A value the key cannot take leaves the notice on: only a clear no turns it off.
        SettingsCase{"FailureNoticeOtherValueStaysOn", Only(L"失败提示", Value(L"off")), {},
                     Ignored(L"失败提示", L"off", "NotYesOrNo")},
        // Full-width forms a Chinese input method types, read where a number or a word is
        // read; a password of full-width letters is a password as written.
        SettingsCase{"RandomPasswordFullWidthDigits", Only(L"密码", Value(L"随机１２")),
                     {.password = L"随机１２", .randomPasswordLength = 12}, ""},
        SettingsCase{"RandomPasswordTraditional", Only(L"密码", Value(L"隨機")),
                     {.password = L"隨機", .randomPasswordLength = 8}, ""},
        SettingsCase{"FullWidthPasswordAsWritten", Only(L"密码", Value(L"ａｂｃ１２")), {.password = L"ａｂｃ１２"}, ""},
        SettingsCase{"SizeFullWidth", Only(L"分卷大小", Value(L"４ｇ")), {.volumeSize = "4g"}, ""},
        SettingsCase{"SizeFullWidthUpperWithB", Only(L"分卷大小", Value(L"７００ＭＢ")), {.volumeSize = "700m"}, ""},
        SettingsCase{"PercentFullWidth", Only(L"恢复记录", Value(L"１０％")), {.recoveryPercent = 10}, ""},
        SettingsCase{"RecoveryVolumesFullWidth", Volumes(L"３"), {.volumeSize = "100k", .recoveryVolumes = "3"}, ""},
        SettingsCase{"WayTraditionalStandard", Only(L"压缩方式", Value(L"標準")), {}, ""},
        SettingsCase{"WayTraditionalStore", Only(L"压缩方式", Value(L"存儲")), {.compression = CompressionWay::Store}, ""},
        SettingsCase{"NameRuleOutsideCodePage936IsNo", Only(L"文件名带密码", Value(L"참")), {}, ""},
        // 假 is a plain no, not worth a word in the log.
        SettingsCase{"NoIsNo", Only(L"多项分别压缩", Value(L"假")), {}, ""},
        SettingsCase{"YesTwiceIsNotYes", Only(L"日志", Value(L"真真")), {}, Ignored(L"日志", L"真真", "NotYesOrNo")},
        SettingsCase{"YesOutsideCodePage936", Only(L"压缩后测试", Value(L"예")), {},
                     Ignored(L"压缩后测试", L"예", "NotYesOrNo")},
        // Sizes: k, m, g in either case, as the archiver's binary units; an optional b.
        SettingsCase{"SizeMegabytes", Only(L"分卷大小", Value(L"1950m")), {.volumeSize = "1950m"}, ""},
        SettingsCase{"SizeKilobytes", Only(L"分卷大小", Value(L"100k")), {.volumeSize = "100k"}, ""},
        SettingsCase{"SizeUpperCase", Only(L"分卷大小", Value(L"4G")), {.volumeSize = "4g"}, ""},
        SettingsCase{"SizeWithB", Only(L"分卷大小", Value(L"700MB")), {.volumeSize = "700m"}, ""},
        SettingsCase{"SizeLeadingZeros", Only(L"分卷大小", Value(L"007k")), {.volumeSize = "7k"}, ""},
        SettingsCase{"SizeNineDigits", Only(L"分卷大小", Value(L"999999999k")), {.volumeSize = "999999999k"}, ""},
        SettingsCase{"SizeTenDigits", Only(L"分卷大小", Value(L"1000000000k")), {},
                     Ignored(L"分卷大小", L"1000000000k", "NotASize")},
        SettingsCase{"SizeWithoutUnit", Only(L"分卷大小", Value(L"100")), {}, Ignored(L"分卷大小", L"100", "NotASize")},
        SettingsCase{"SizeZero", Only(L"分卷大小", Value(L"0g")), {}, Ignored(L"分卷大小", L"0g", "NotASize")},
        SettingsCase{"SizeFraction", Only(L"分卷大小", Value(L"1.5g")), {}, Ignored(L"分卷大小", L"1.5g", "NotASize")},
        SettingsCase{"SizeTerabytes", Only(L"分卷大小", Value(L"1t")), {}, Ignored(L"分卷大小", L"1t", "NotASize")},
        SettingsCase{"SizeUnitOnly", Only(L"分卷大小", Value(L"g")), {}, Ignored(L"分卷大小", L"g", "NotASize")},
        SettingsCase{"SizeWithSwitch", Only(L"分卷大小", Value(L"4g -df")), {},
                     Ignored(L"分卷大小", L"4g -df", "NotASize")},
        SettingsCase{"SizeSwitch", Only(L"分卷大小", Value(L"-df")), {}, Ignored(L"分卷大小", L"-df", "NotASize")},
        SettingsCase{"SizeChineseUnit", Only(L"分卷大小", Value(L"4吉")), {},
                     Ignored(L"分卷大小", L"4吉", "NotASize")},
        SettingsCase{"SizeOutsideCodePage936", Only(L"分卷大小", Value(L"4기가")), {},
                     Ignored(L"分卷大小", L"4기가", "NotASize")},
        // Recovery record: 1 to 10, optionally with a percent sign.
        SettingsCase{"PercentOne", Only(L"恢复记录", Value(L"1")), {.recoveryPercent = 1}, ""},
        SettingsCase{"PercentTen", Only(L"恢复记录", Value(L"10")), {.recoveryPercent = 10}, ""},
        SettingsCase{"PercentSign", Only(L"恢复记录", Value(L"5%")), {.recoveryPercent = 5}, ""},
        SettingsCase{"FullWidthPercentSign", Only(L"恢复记录", Value(L"5％")), {.recoveryPercent = 5}, ""},
        SettingsCase{"PercentLeadingZero", Only(L"恢复记录", Value(L"010")), {.recoveryPercent = 10}, ""},
        SettingsCase{"PercentZero", Only(L"恢复记录", Value(L"0")), {}, Ignored(L"恢复记录", L"0", "NotAPercent")},
        SettingsCase{"PercentEleven", Only(L"恢复记录", Value(L"11")), {},
                     Ignored(L"恢复记录", L"11", "NotAPercent")},
        SettingsCase{"PercentFifty", Only(L"恢复记录", Value(L"50")), {},
                     Ignored(L"恢复记录", L"50", "NotAPercent")},
        SettingsCase{"PercentWithVariable", Only(L"恢复记录", Value(L"3%PATH%")), {},
                     Ignored(L"恢复记录", L"3%PATH%", "NotAPercent")},
        SettingsCase{"PercentNegative", Only(L"恢复记录", Value(L"-3")), {},
                     Ignored(L"恢复记录", L"-3", "NotAPercent")},
        // Recovery volumes: 1 to 100, a number or a percentage of the volumes; only with volumes.
        SettingsCase{"RecoveryVolumesOne", Volumes(L"1"), {.volumeSize = "100k", .recoveryVolumes = "1"}, ""},
        SettingsCase{"RecoveryVolumesHundred", Volumes(L"100"), {.volumeSize = "100k", .recoveryVolumes = "100"}, ""},
        SettingsCase{"RecoveryVolumesPercent", Volumes(L"10%"), {.volumeSize = "100k", .recoveryVolumes = "10%"}, ""},
        SettingsCase{"RecoveryVolumesFullWidthPercent", Volumes(L"05％"),
                     {.volumeSize = "100k", .recoveryVolumes = "5%"}, ""},
        SettingsCase{"RecoveryVolumesHundredPercent", Volumes(L"100%"),
                     {.volumeSize = "100k", .recoveryVolumes = "100%"}, ""},
        SettingsCase{"RecoveryVolumesZero", Volumes(L"0"), {.volumeSize = "100k"},
                     Ignored(L"恢复卷", L"0", "NotAVolumeCount")},
        SettingsCase{"RecoveryVolumesTooMany", Volumes(L"101"), {.volumeSize = "100k"},
                     Ignored(L"恢复卷", L"101", "NotAVolumeCount")},
        SettingsCase{"RecoveryVolumesPercentTooMany", Volumes(L"150%"), {.volumeSize = "100k"},
                     Ignored(L"恢复卷", L"150%", "NotAVolumeCount")},
        SettingsCase{"RecoveryVolumesSwitch", Volumes(L"3 -df"), {.volumeSize = "100k"},
                     Ignored(L"恢复卷", L"3 -df", "NotAVolumeCount")},
        SettingsCase{"RecoveryVolumesLetter", Volumes(L"3p"), {.volumeSize = "100k"},
                     Ignored(L"恢复卷", L"3p", "NotAVolumeCount")},
        SettingsCase{"RecoveryVolumesVariable", Volumes(L"3%PATH%"), {.volumeSize = "100k"},
                     Ignored(L"恢复卷", L"3%PATH%", "NotAVolumeCount")},
        SettingsCase{"RecoveryVolumesWithoutVolumes", Only(L"恢复卷", Value(L"3")), {},
                     Ignored(L"恢复卷", L"3", "NoVolumes")},
        // A size that is not valid asks for no volumes: both are named.
        SettingsCase{"RecoveryVolumesWithInvalidSize", {{L"分卷大小", Value(L"abc")}, {L"恢复卷", Value(L"10%")}}, {},
                     Ignored(L"分卷大小", L"abc", "NotASize") + Ignored(L"恢复卷", L"10%", "NoVolumes")},
        // Exclusions: split at either semicolon, blanks around each dropped, empty parts gone.
        SettingsCase{"MasksWithBlanksAndEmptyParts",
                     Only(L"排除", Value(L" Thumbs.db ;;\t*.tmp\u3000；　desktop.ini；")),
                     {.excludeMasks = {L"Thumbs.db", L"*.tmp", L"desktop.ini"}}, ""},
        SettingsCase{"MaskInnerBlanksKept", Only(L"排除", Value(L"my notes.txt")),
                     {.excludeMasks = {L"my notes.txt"}}, ""},
        // 東 乛 淺 end in 7C, 5E, 5C in code page 936; read as characters, none is a separator.
        SettingsCase{"MasksOfChineseNames", Only(L"排除", Value(L"東乛淺.txt；临时\\")),
                     {.excludeMasks = {L"東乛淺.txt", L"临时\\"}}, ""},
        SettingsCase{"HostileMasksStayMasks", Only(L"排除", Value(L"-df;a\"&echo x>pwned.txt&\";%PATH%;@")),
                     {.excludeMasks = {L"-df", L"a\"&echo x>pwned.txt&\"", L"%PATH%", L"@"}}, ""},
        SettingsCase{"OnlySeparators", Only(L"排除", Value(L";；; ")), {}, ""},
        // The way of compressing: four words, exactly; anything else packs as the standard way.
        SettingsCase{"WayStandard", Only(L"压缩方式", Value(L"标准")), {}, ""},
        SettingsCase{"WayFastest", Only(L"压缩方式", Value(L"最快")), {.compression = CompressionWay::Fastest}, ""},
        SettingsCase{"WayStore", Only(L"压缩方式", Value(L"存储")), {.compression = CompressionWay::Store}, ""},
        SettingsCase{"WayBest", Only(L"压缩方式", Value(L"最大")), {.compression = CompressionWay::Best}, ""},
        SettingsCase{"WayNumber", Only(L"压缩方式", Value(L"5")), {}, Ignored(L"压缩方式", L"5", "NotAMethod")},
        SettingsCase{"WayWithMore", Only(L"压缩方式", Value(L"最快 -df")), {},
                     Ignored(L"压缩方式", L"最快 -df", "NotAMethod")},
        SettingsCase{"WayOutsideCodePage936", Only(L"压缩方式", Value(L"빠름")), {},
                     Ignored(L"压缩方式", L"빠름", "NotAMethod")},
        // The icon asks for nothing of the packing; a value it cannot take is named under it.
        SettingsCase{"ProgressYes", Only(L"进度提示", Value(L"真")), {.progress = true}, ""},
        SettingsCase{"ProgressOtherValue", Only(L"进度提示", Value(L"1")), {},
                     Ignored(L"进度提示", L"1", "NotYesOrNo")},
        // 输出文件夹 is kept as written: its variables and relative forms are read when packing.
        SettingsCase{"OutputFolderAsWritten", Only(L"输出文件夹", Value(L"%USERPROFILE%\\压缩包")),
                     {.outputFolder = L"%USERPROFILE%\\压缩包"}, ""},
        SettingsCase{"OutputFolderOutsideCodePage936", Only(L"输出文件夹", Value(L"%USERPROFILE%\\압축")),
                     {.outputFolder = L"%USERPROFILE%\\압축"}, ""},
        // The menu key asks for nothing of the packing; a value it cannot take is named under it.
        SettingsCase{"MenuYes", Only(L"右键菜单", Value(L"真")), {.explorerMenu = true}, ""},
        SettingsCase{"MenuOtherValue", Only(L"右键菜单", Value(L"开")), {},
                     Ignored(L"右键菜单", L"开", "NotYesOrNo")},
        SettingsCase{"ShareTextYes", Only(L"复制分享文字", Value(L"真")), {.shareText = true}, ""}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
