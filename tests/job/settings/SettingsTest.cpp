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

WideText Value(const char8_t* utf8) { return WideText{Wide(utf8)}; }

// The texts a case reads, each under its key's name as the settings file spells it; a key
// not named reads as absent.
using Texts = std::vector<std::pair<const char8_t*, WideText>>;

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

std::string Ignored(const char8_t* key, const char8_t* value, const char* why) {
    std::string shown = "[";
    shown += Utf8(key);
    shown += "=";
    shown += Utf8(value);
    return shown + ":" + why + "]";
}

// What a case asks for: a column per key of kSettingKeys, each at its default unless the
// case says otherwise.
struct Asks {
    const char8_t* password = u8"";
    unsigned randomPasswordLength = 0;
    bool nameShowsPassword = false;
    const char8_t* nameFormat = u8"";
    bool separateItems = false;
    bool separateChildren = false;
    bool mergeItems = false;
    const char* volumeSize = "";
    int recoveryPercent = 0;
    const char* recoveryVolumes = "";
    std::array<const char8_t*, 4> excludeMasks{};  // as many as a case needs, in order
    bool testAfterPacking = false;
    CompressionWay compression = CompressionWay::Standard;
    bool log = false;
    bool progress = false;
    const char8_t* outputFolder = u8"";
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
            if (Wide(name) == key) return text;
        return WideText{};
    });

    for (const auto& [name, text] : c.texts)
        EXPECT_NE(std::find(asked.begin(), asked.end(), Wide(name)), asked.end()) << "no key reads the text given";
    const Asks& a = c.asks;
    EXPECT_EQ(Utf8Of(settings.password.units), Utf8(a.password));
    EXPECT_EQ(settings.randomPasswordLength, a.randomPasswordLength);
    EXPECT_EQ(settings.nameShowsPassword, a.nameShowsPassword);
    EXPECT_EQ(Utf8Of(settings.nameFormat.units), Utf8(a.nameFormat));
    EXPECT_EQ(settings.separateItems, a.separateItems);
    EXPECT_EQ(settings.separateChildren, a.separateChildren);
    EXPECT_EQ(settings.mergeItems, a.mergeItems);
    EXPECT_EQ(Utf8Of(settings.volumeSize.units), a.volumeSize);
    EXPECT_EQ(settings.recoveryPercent, a.recoveryPercent);
    EXPECT_EQ(Utf8Of(settings.recoveryVolumes.units), a.recoveryVolumes);
    std::vector<WideText> masks;
    for (const char8_t* mask : a.excludeMasks)
        if (mask) masks.push_back(Value(mask));
    EXPECT_EQ(Shown(settings.excludeMasks), Shown(masks));
    EXPECT_EQ(settings.testAfterPacking, a.testAfterPacking);
    EXPECT_EQ(settings.compression, a.compression);
    EXPECT_EQ(settings.log, a.log);
    EXPECT_EQ(settings.progress, a.progress);
    EXPECT_EQ(Shown(settings.ignored), c.ignored);
    EXPECT_EQ(Utf8Of(settings.outputFolder.units), Utf8(a.outputFolder));
    EXPECT_EQ(settings.explorerMenu, a.explorerMenu);
    EXPECT_EQ(settings.shareText, a.shareText);
    EXPECT_EQ(settings.failureNotice, a.failureNotice);
}

Texts Only(const char8_t* key, WideText text) { return {{key, text}}; }
// 恢复卷 with volumes of 100k.
Texts Volumes(const char8_t* recoveryVolumes) {
    return {{u8"分卷大小", Value(u8"100k")}, {u8"恢复卷", Value(recoveryVolumes)}};
}

Texts AllSet() {
    return {{u8"密码", Value(u8"38wf")},
            {u8"文件名带密码", Value(u8"真")},
            {u8"名字格式", Value(u8"{名称}_{日期}")},
            {u8"多项分别压缩", Value(u8"真")},
            {u8"子项分别压缩", Value(u8"真")},
            {u8"多项合并压缩", Value(u8"真")},
            {u8"分卷大小", Value(u8"4g")},
            {u8"恢复记录", Value(u8"3")},
            {u8"恢复卷", Value(u8"2")},
            {u8"排除", Value(u8"Thumbs.db;desktop.ini;*.tmp")},
            {u8"压缩后测试", Value(u8"真")},
            {u8"压缩方式", Value(u8"最快")},
            {u8"日志", Value(u8"真")},
            {u8"进度提示", Value(u8"真")},
            {u8"输出文件夹", Value(u8"D:\\压缩包")},
            {u8"右键菜单", Value(u8"真")},
            {u8"复制分享文字", Value(u8"真")},
            {u8"失败提示", Value(u8"假")}};
}

Texts AllInvalid() {
    return {{u8"密码", Value(u8"비밀번호🎉")},
            {u8"文件名带密码", Value(u8"对")},
            {u8"名字格式", Value(u8"{x}")},
            {u8"多项分别压缩", Value(u8"行")},
            {u8"子项分别压缩", Value(u8"对")},
            {u8"多项合并压缩", Value(u8"并")},
            {u8"分卷大小", Value(u8"abc")},
            {u8"恢复记录", Value(u8"50")},
            {u8"恢复卷", Value(u8"101")},
            {u8"排除", Value(u8"한국어 자료")},
            {u8"压缩后测试", Value(u8"1")},
            {u8"压缩方式", Value(u8"-m0")},
            {u8"日志", Value(u8"yes")},
            {u8"进度提示", Value(u8"on")},
            {u8"输出文件夹", Value(u8"D:\\압축 파일")},
            {u8"右键菜单", Value(u8"开")},
            {u8"复制分享文字", Value(u8"好")},
            {u8"失败提示", Value(u8"关")}};
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SettingsTable,
    ::testing::Values(
        SettingsCase{"NothingSet", {}, {}, ""},
        SettingsCase{"AllSet", AllSet(),
                     {.password = u8"38wf",
                      .nameShowsPassword = true,
                      .nameFormat = u8"{名称}_{日期}",
                      .separateItems = true,
                      .separateChildren = true,
                      .mergeItems = true,
                      .volumeSize = "4g",
                      .recoveryPercent = 3,
                      .recoveryVolumes = "2",
                      .excludeMasks = {u8"Thumbs.db", u8"desktop.ini", u8"*.tmp"},
                      .testAfterPacking = true,
                      .compression = CompressionWay::Fastest,
                      .log = true,
                      .progress = true,
                      .outputFolder = u8"D:\\压缩包",
                      .explorerMenu = true,
                      .shareText = true,
                      .failureNotice = false},
                     ""},
        // Each checked key that is not valid is listed, in the order of the keys; a password
        // that asks for no made one, the name rule, the name's pattern and the output folder
        // never are. Characters code page 936 lacks are
        // taken as any others: the password, the mask and the folder as read.
        SettingsCase{"AllInvalid", AllInvalid(),
                     {.password = u8"비밀번호🎉", .nameFormat = u8"{x}", .excludeMasks = {u8"한국어 자료"}, .outputFolder = u8"D:\\압축 파일"},
                     Ignored(u8"多项分别压缩", u8"行", "NotYesOrNo") + Ignored(u8"子项分别压缩", u8"对", "NotYesOrNo") +
                         Ignored(u8"多项合并压缩", u8"并", "NotYesOrNo") +
                         Ignored(u8"分卷大小", u8"abc", "NotASize") +
                         Ignored(u8"恢复记录", u8"50", "NotAPercent") + Ignored(u8"恢复卷", u8"101", "NotAVolumeCount") +
                         Ignored(u8"压缩后测试", u8"1", "NotYesOrNo") + Ignored(u8"压缩方式", u8"-m0", "NotAMethod") +
                         Ignored(u8"日志", u8"yes", "NotYesOrNo") +
                         Ignored(u8"进度提示", u8"on", "NotYesOrNo") + Ignored(u8"右键菜单", u8"开", "NotYesOrNo") +
                         Ignored(u8"复制分享文字", u8"好", "NotYesOrNo") + Ignored(u8"失败提示", u8"关", "NotYesOrNo")},
        // The password is taken as it stands, in any script.
        SettingsCase{"PasswordAsRead", Only(u8"密码", Value(u8"新密码#1")), {.password = u8"新密码#1"}, ""},
        SettingsCase{"PasswordOutsideCodePage936", Only(u8"密码", Value(u8"한국🎉")), {.password = u8"한국🎉"}, ""},
        // 随机 asks for a password made for each archive: 8 characters, or 6 to 32 as written.
        // A length out of range is named and the password made all the same; a word that
        // only starts with 随机 is a password like any other.
        SettingsCase{"RandomPassword", Only(u8"密码", Value(u8"随机")),
                     {.password = u8"随机", .randomPasswordLength = 8}, ""},
        SettingsCase{"RandomPasswordOfTwelve", Only(u8"密码", Value(u8"随机12")),
                     {.password = u8"随机12", .randomPasswordLength = 12}, ""},
        SettingsCase{"RandomPasswordShortest", Only(u8"密码", Value(u8"随机6")),
                     {.password = u8"随机6", .randomPasswordLength = 6}, ""},
        SettingsCase{"RandomPasswordLongest", Only(u8"密码", Value(u8"随机032")),
                     {.password = u8"随机032", .randomPasswordLength = 32}, ""},
        SettingsCase{"RandomPasswordTooShort", Only(u8"密码", Value(u8"随机5")),
                     {.password = u8"随机5", .randomPasswordLength = 8}, Ignored(u8"密码", u8"随机5", "NotALength")},
        SettingsCase{"RandomPasswordTooLong", Only(u8"密码", Value(u8"随机33")),
                     {.password = u8"随机33", .randomPasswordLength = 8}, Ignored(u8"密码", u8"随机33", "NotALength")},
        SettingsCase{"RandomPasswordHuge", Only(u8"密码", Value(u8"随机99999999999")),
                     {.password = u8"随机99999999999", .randomPasswordLength = 8},
                     Ignored(u8"密码", u8"随机99999999999", "NotALength")},
        SettingsCase{"WordStartingWithRandomIsAPassword", Only(u8"密码", Value(u8"随机应变")), {.password = u8"随机应变"}, ""},
        SettingsCase{"RandomWithBlankIsAPassword", Only(u8"密码", Value(u8"随机 12")), {.password = u8"随机 12"}, ""},
        SettingsCase{"RandomInsideIsAPassword", Only(u8"密码", Value(u8"不随机")), {.password = u8"不随机"}, ""},
        // The name's pattern is kept as written: the packing reads it.
        SettingsCase{"NameFormatAsWritten", Only(u8"名字格式", Value(u8"{名称}-{x}\\..")), {.nameFormat = u8"{名称}-{x}\\.."},
                     ""},
        // The name shows the password only with 真; any other value is a quiet no.
        SettingsCase{"NameShowsPassword", Only(u8"文件名带密码", Value(u8"真")), {.nameShowsPassword = true}, ""},
        SettingsCase{"NameWithoutPassword", Only(u8"文件名带密码", Value(u8"假")), {}, ""},
        SettingsCase{"NameRuleOtherValueIsNo", Only(u8"文件名带密码", Value(u8"对")), {}, ""},
        // What a user answering a question writes: 是 and 否 mean 真 and 假, for every yes/no key.
        SettingsCase{"NameRuleYesWord", Only(u8"文件名带密码", Value(u8"是")), {.nameShowsPassword = true}, ""},
        SettingsCase{"YesWord", Only(u8"日志", Value(u8"是")), {.log = true}, ""},
        SettingsCase{"NoWord", Only(u8"进度提示", Value(u8"否")), {}, ""},
        SettingsCase{"FailureNoticeOff", Only(u8"失败提示", Value(u8"否")), {.failureNotice = false}, ""},
        // A value the key cannot take leaves the notice on: only a clear no turns it off.
        SettingsCase{"FailureNoticeOtherValueStaysOn", Only(u8"失败提示", Value(u8"off")), {},
                     Ignored(u8"失败提示", u8"off", "NotYesOrNo")},
        // Full-width forms a Chinese input method types, read where a number or a word is
        // read; a password of full-width letters is a password as written.
        SettingsCase{"RandomPasswordFullWidthDigits", Only(u8"密码", Value(u8"随机１２")),
                     {.password = u8"随机１２", .randomPasswordLength = 12}, ""},
        SettingsCase{"RandomPasswordTraditional", Only(u8"密码", Value(u8"隨機")),
                     {.password = u8"隨機", .randomPasswordLength = 8}, ""},
        SettingsCase{"FullWidthPasswordAsWritten", Only(u8"密码", Value(u8"ａｂｃ１２")), {.password = u8"ａｂｃ１２"}, ""},
        SettingsCase{"SizeFullWidth", Only(u8"分卷大小", Value(u8"４ｇ")), {.volumeSize = "4g"}, ""},
        SettingsCase{"SizeFullWidthUpperWithB", Only(u8"分卷大小", Value(u8"７００ＭＢ")), {.volumeSize = "700m"}, ""},
        SettingsCase{"PercentFullWidth", Only(u8"恢复记录", Value(u8"１０％")), {.recoveryPercent = 10}, ""},
        SettingsCase{"RecoveryVolumesFullWidth", Volumes(u8"３"), {.volumeSize = "100k", .recoveryVolumes = "3"}, ""},
        SettingsCase{"WayTraditionalStandard", Only(u8"压缩方式", Value(u8"標準")), {}, ""},
        SettingsCase{"WayTraditionalStore", Only(u8"压缩方式", Value(u8"存儲")), {.compression = CompressionWay::Store}, ""},
        SettingsCase{"NameRuleOutsideCodePage936IsNo", Only(u8"文件名带密码", Value(u8"참")), {}, ""},
        // 假 is a plain no, not worth a word in the log.
        SettingsCase{"NoIsNo", Only(u8"多项分别压缩", Value(u8"假")), {}, ""},
        SettingsCase{"YesTwiceIsNotYes", Only(u8"日志", Value(u8"真真")), {}, Ignored(u8"日志", u8"真真", "NotYesOrNo")},
        SettingsCase{"YesOutsideCodePage936", Only(u8"压缩后测试", Value(u8"예")), {},
                     Ignored(u8"压缩后测试", u8"예", "NotYesOrNo")},
        // Sizes: k, m, g in either case, as the archiver's binary units; an optional b.
        SettingsCase{"SizeMegabytes", Only(u8"分卷大小", Value(u8"1950m")), {.volumeSize = "1950m"}, ""},
        SettingsCase{"SizeKilobytes", Only(u8"分卷大小", Value(u8"100k")), {.volumeSize = "100k"}, ""},
        SettingsCase{"SizeUpperCase", Only(u8"分卷大小", Value(u8"4G")), {.volumeSize = "4g"}, ""},
        SettingsCase{"SizeWithB", Only(u8"分卷大小", Value(u8"700MB")), {.volumeSize = "700m"}, ""},
        SettingsCase{"SizeLeadingZeros", Only(u8"分卷大小", Value(u8"007k")), {.volumeSize = "7k"}, ""},
        SettingsCase{"SizeNineDigits", Only(u8"分卷大小", Value(u8"999999999k")), {.volumeSize = "999999999k"}, ""},
        SettingsCase{"SizeTenDigits", Only(u8"分卷大小", Value(u8"1000000000k")), {},
                     Ignored(u8"分卷大小", u8"1000000000k", "NotASize")},
        SettingsCase{"SizeWithoutUnit", Only(u8"分卷大小", Value(u8"100")), {}, Ignored(u8"分卷大小", u8"100", "NotASize")},
        SettingsCase{"SizeZero", Only(u8"分卷大小", Value(u8"0g")), {}, Ignored(u8"分卷大小", u8"0g", "NotASize")},
        SettingsCase{"SizeFraction", Only(u8"分卷大小", Value(u8"1.5g")), {}, Ignored(u8"分卷大小", u8"1.5g", "NotASize")},
        SettingsCase{"SizeTerabytes", Only(u8"分卷大小", Value(u8"1t")), {}, Ignored(u8"分卷大小", u8"1t", "NotASize")},
        SettingsCase{"SizeUnitOnly", Only(u8"分卷大小", Value(u8"g")), {}, Ignored(u8"分卷大小", u8"g", "NotASize")},
        SettingsCase{"SizeWithSwitch", Only(u8"分卷大小", Value(u8"4g -df")), {},
                     Ignored(u8"分卷大小", u8"4g -df", "NotASize")},
        SettingsCase{"SizeSwitch", Only(u8"分卷大小", Value(u8"-df")), {}, Ignored(u8"分卷大小", u8"-df", "NotASize")},
        SettingsCase{"SizeChineseUnit", Only(u8"分卷大小", Value(u8"4吉")), {},
                     Ignored(u8"分卷大小", u8"4吉", "NotASize")},
        SettingsCase{"SizeOutsideCodePage936", Only(u8"分卷大小", Value(u8"4기가")), {},
                     Ignored(u8"分卷大小", u8"4기가", "NotASize")},
        // Recovery record: 1 to 10, optionally with a percent sign.
        SettingsCase{"PercentOne", Only(u8"恢复记录", Value(u8"1")), {.recoveryPercent = 1}, ""},
        SettingsCase{"PercentTen", Only(u8"恢复记录", Value(u8"10")), {.recoveryPercent = 10}, ""},
        SettingsCase{"PercentSign", Only(u8"恢复记录", Value(u8"5%")), {.recoveryPercent = 5}, ""},
        SettingsCase{"FullWidthPercentSign", Only(u8"恢复记录", Value(u8"5％")), {.recoveryPercent = 5}, ""},
        SettingsCase{"PercentLeadingZero", Only(u8"恢复记录", Value(u8"010")), {.recoveryPercent = 10}, ""},
        SettingsCase{"PercentZero", Only(u8"恢复记录", Value(u8"0")), {}, Ignored(u8"恢复记录", u8"0", "NotAPercent")},
        SettingsCase{"PercentEleven", Only(u8"恢复记录", Value(u8"11")), {},
                     Ignored(u8"恢复记录", u8"11", "NotAPercent")},
        SettingsCase{"PercentFifty", Only(u8"恢复记录", Value(u8"50")), {},
                     Ignored(u8"恢复记录", u8"50", "NotAPercent")},
        SettingsCase{"PercentWithVariable", Only(u8"恢复记录", Value(u8"3%PATH%")), {},
                     Ignored(u8"恢复记录", u8"3%PATH%", "NotAPercent")},
        SettingsCase{"PercentNegative", Only(u8"恢复记录", Value(u8"-3")), {},
                     Ignored(u8"恢复记录", u8"-3", "NotAPercent")},
        // Recovery volumes: 1 to 100, a number or a percentage of the volumes; only with volumes.
        SettingsCase{"RecoveryVolumesOne", Volumes(u8"1"), {.volumeSize = "100k", .recoveryVolumes = "1"}, ""},
        SettingsCase{"RecoveryVolumesHundred", Volumes(u8"100"), {.volumeSize = "100k", .recoveryVolumes = "100"}, ""},
        SettingsCase{"RecoveryVolumesPercent", Volumes(u8"10%"), {.volumeSize = "100k", .recoveryVolumes = "10%"}, ""},
        SettingsCase{"RecoveryVolumesFullWidthPercent", Volumes(u8"05％"),
                     {.volumeSize = "100k", .recoveryVolumes = "5%"}, ""},
        SettingsCase{"RecoveryVolumesHundredPercent", Volumes(u8"100%"),
                     {.volumeSize = "100k", .recoveryVolumes = "100%"}, ""},
        SettingsCase{"RecoveryVolumesZero", Volumes(u8"0"), {.volumeSize = "100k"},
                     Ignored(u8"恢复卷", u8"0", "NotAVolumeCount")},
        SettingsCase{"RecoveryVolumesTooMany", Volumes(u8"101"), {.volumeSize = "100k"},
                     Ignored(u8"恢复卷", u8"101", "NotAVolumeCount")},
        SettingsCase{"RecoveryVolumesPercentTooMany", Volumes(u8"150%"), {.volumeSize = "100k"},
                     Ignored(u8"恢复卷", u8"150%", "NotAVolumeCount")},
        SettingsCase{"RecoveryVolumesSwitch", Volumes(u8"3 -df"), {.volumeSize = "100k"},
                     Ignored(u8"恢复卷", u8"3 -df", "NotAVolumeCount")},
        SettingsCase{"RecoveryVolumesLetter", Volumes(u8"3p"), {.volumeSize = "100k"},
                     Ignored(u8"恢复卷", u8"3p", "NotAVolumeCount")},
        SettingsCase{"RecoveryVolumesVariable", Volumes(u8"3%PATH%"), {.volumeSize = "100k"},
                     Ignored(u8"恢复卷", u8"3%PATH%", "NotAVolumeCount")},
        SettingsCase{"RecoveryVolumesWithoutVolumes", Only(u8"恢复卷", Value(u8"3")), {},
                     Ignored(u8"恢复卷", u8"3", "NoVolumes")},
        // A size that is not valid asks for no volumes: both are named.
        SettingsCase{"RecoveryVolumesWithInvalidSize", {{u8"分卷大小", Value(u8"abc")}, {u8"恢复卷", Value(u8"10%")}}, {},
                     Ignored(u8"分卷大小", u8"abc", "NotASize") + Ignored(u8"恢复卷", u8"10%", "NoVolumes")},
        // Exclusions: split at either semicolon, blanks around each dropped, empty parts gone.
        SettingsCase{"MasksWithBlanksAndEmptyParts",
                     Only(u8"排除", Value(u8" Thumbs.db ;;\t*.tmp\u3000；　desktop.ini；")),
                     {.excludeMasks = {u8"Thumbs.db", u8"*.tmp", u8"desktop.ini"}}, ""},
        SettingsCase{"MaskInnerBlanksKept", Only(u8"排除", Value(u8"my notes.txt")),
                     {.excludeMasks = {u8"my notes.txt"}}, ""},
        // 東 乛 淺 end in 7C, 5E, 5C in code page 936; read as characters, none is a separator.
        SettingsCase{"MasksOfChineseNames", Only(u8"排除", Value(u8"東乛淺.txt；临时\\")),
                     {.excludeMasks = {u8"東乛淺.txt", u8"临时\\"}}, ""},
        SettingsCase{"HostileMasksStayMasks", Only(u8"排除", Value(u8"-df;a\"&echo x>pwned.txt&\";%PATH%;@")),
                     {.excludeMasks = {u8"-df", u8"a\"&echo x>pwned.txt&\"", u8"%PATH%", u8"@"}}, ""},
        SettingsCase{"OnlySeparators", Only(u8"排除", Value(u8";；; ")), {}, ""},
        // The way of compressing: four words, exactly; anything else packs as the standard way.
        SettingsCase{"WayStandard", Only(u8"压缩方式", Value(u8"标准")), {}, ""},
        SettingsCase{"WayFastest", Only(u8"压缩方式", Value(u8"最快")), {.compression = CompressionWay::Fastest}, ""},
        SettingsCase{"WayStore", Only(u8"压缩方式", Value(u8"存储")), {.compression = CompressionWay::Store}, ""},
        SettingsCase{"WayBest", Only(u8"压缩方式", Value(u8"最大")), {.compression = CompressionWay::Best}, ""},
        SettingsCase{"WayNumber", Only(u8"压缩方式", Value(u8"5")), {}, Ignored(u8"压缩方式", u8"5", "NotAMethod")},
        SettingsCase{"WayWithMore", Only(u8"压缩方式", Value(u8"最快 -df")), {},
                     Ignored(u8"压缩方式", u8"最快 -df", "NotAMethod")},
        SettingsCase{"WayOutsideCodePage936", Only(u8"压缩方式", Value(u8"빠름")), {},
                     Ignored(u8"压缩方式", u8"빠름", "NotAMethod")},
        // The icon asks for nothing of the packing; a value it cannot take is named under it.
        SettingsCase{"ProgressYes", Only(u8"进度提示", Value(u8"真")), {.progress = true}, ""},
        SettingsCase{"ProgressOtherValue", Only(u8"进度提示", Value(u8"1")), {},
                     Ignored(u8"进度提示", u8"1", "NotYesOrNo")},
        // 输出文件夹 is kept as written: its variables and relative forms are read when packing.
        SettingsCase{"OutputFolderAsWritten", Only(u8"输出文件夹", Value(u8"%USERPROFILE%\\压缩包")),
                     {.outputFolder = u8"%USERPROFILE%\\压缩包"}, ""},
        SettingsCase{"OutputFolderOutsideCodePage936", Only(u8"输出文件夹", Value(u8"%USERPROFILE%\\압축")),
                     {.outputFolder = u8"%USERPROFILE%\\압축"}, ""},
        // The menu key asks for nothing of the packing; a value it cannot take is named under it.
        SettingsCase{"MenuYes", Only(u8"右键菜单", Value(u8"真")), {.explorerMenu = true}, ""},
        SettingsCase{"MenuOtherValue", Only(u8"右键菜单", Value(u8"开")), {},
                     Ignored(u8"右键菜单", u8"开", "NotYesOrNo")},
        SettingsCase{"ShareTextYes", Only(u8"复制分享文字", Value(u8"真")), {.shareText = true}, ""}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
