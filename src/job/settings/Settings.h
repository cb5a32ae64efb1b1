#pragma once
// The settings file's keys, one table of them, and how a section's texts become the settings a
// run packs with (SettingsFile.h reads the file).
#include <array>
#include <functional>
#include <optional>
#include <string_view>
#include <variant>
#include <vector>

#include "text/Text.h"

// Why the value of a key was not used.
enum class IgnoredBecause {
    NotYesOrNo,      // a yes/no key holds neither 真 nor 假
    NotASize,        // 分卷大小 is no whole number with k, m or g
    NotAPercent,     // 恢复记录 is no whole number from 1 to 10
    NotAMethod,      // 压缩方式 is none of 标准, 最快, 存储, 最大
    NotAVolumeCount, // 恢复卷 is no whole number from 1 to 100, with % or without
    NoVolumes,       // 恢复卷 is valid, but 分卷大小 asks for no volumes
    NotALength,      // 密码=随机 has a length outside 6 to 32: the made password has 8 characters
};

// A value that was not used, as the log reports it.
struct IgnoredSetting {
    WideText key;
    WideText value;  // as read
    IgnoredBecause why;
};

// How hard the archiver compresses (压缩方式). Every way but Store first stores the files that
// cannot shrink (videos, photos, archives, random data) without compressing them, which costs
// next to nothing in size and saves nearly all of the time spent on them.
enum class CompressionWay {
    Standard,  // 标准: -m3, what the program always packed with
    Fastest,   // 最快: -m1
    Store,     // 存储: -m0 for every file
    Best,      // 最大: -m5
};

// What the settings file asks for, once read and checked (kSettingKeys below says which key
// lands in which member). Every member left at its default asks for nothing, and an absent
// or empty key leaves its member there.
struct Settings {
    // 密码: the archive's password, as read; empty for none. Any character a file stored as
    // Unicode can hold (한, 🎉): the archiver's line is UTF-16, so it takes the password exactly.
    // With 随机 it holds that word, and randomPasswordLength says that no archive is locked
    // with it.
    WideText password;
    // 密码=随机 (8) or 随机<n> (6 to 32): each archive is locked with a password of its own of
    // that many characters, made for it (item/RandomText.h); 0 for the password as read.
    unsigned randomPasswordLength = 0;
    // 文件名带密码=真: the default name shows the password (NameFormat.h).
    bool nameShowsPassword = false;
    // 名字格式: the pattern the archive's name is made from, as written (NameFormat.h says how
    // it is read); empty for the default, which 文件名带密码 chooses.
    WideText nameFormat;
    // 多项分别压缩=真: several items dropped at once are packed one by one.
    bool separateItems = false;
    // 子项分别压缩=真: a dropped folder's files and subfolders are each packed on their own,
    // inside it (item/ChildItems.h).
    bool separateChildren = false;
    // 多项合并压缩=真: the items of one run, two or more, go into one archive named after
    // their folder (item/MergedItems.h); it wins over 多项分别压缩, and 子项分别压缩 is not
    // applied to them.
    bool mergeItems = false;
    // 分卷大小: volumes of this size, as the archiver's -v takes it: a decimal number without
    // leading zeros and k, m or g (binary units: k is 1024 bytes), e.g. "4g"; empty for none.
    WideText volumeSize;
    // 恢复记录: a recovery record of 1 to 10 percent; 0 for none.
    int recoveryPercent = 0;
    // 恢复卷: recovery volumes of the set of volumes, as the archiver's -rv takes it: their
    // number ("3") or a percentage of the volumes ("10%"), 1 to 100; empty for none, and
    // always empty without volumeSize.
    WideText recoveryVolumes;
    // 排除: the names or masks to leave out, in their order, blanks around each dropped.
    std::vector<WideText> excludeMasks;
    // 压缩后测试=真: the archiver tests the archive before it is published.
    bool testAfterPacking = false;
    // 压缩方式: how hard the archiver compresses; Standard when the key is absent or not valid.
    CompressionWay compression = CompressionWay::Standard;
    // 日志=真: one line per item in data\日志.txt.
    bool log = false;
    // 进度提示=真: an icon in the notification area shows the progress, then the outcome, and
    // offers to cancel.
    bool progress = false;
    // 输出文件夹: the folder archives go to instead of beside the item, as written (OutputFolder.h
    // says how it is read); empty for beside the item.
    WideText outputFolder;
    // 右键菜单=真: Explorer's menu offers 加密压缩 for files, folders and a folder's background,
    // running this copy of the program; without it, the entries this copy made are removed.
    bool explorerMenu = false;
    // 复制分享文字=真: at the end of a run the clipboard holds each archive's name and password,
    // to paste into a chat (report/ShareText.h).
    bool shareText = false;
    // 失败提示=假: a run that leaves an item without its archive shows no notice (a script that
    // reads the exit code); without it such a run shows one also without 进度提示.
    bool failureNotice = true;
    // The settings file had a 密码 line with an equals sign for these settings (in their
    // section, or in 初始化 for a preset that names none): only such a line says what the
    // archives are locked with, and without one the run packs nothing.
    bool passwordGiven = false;
    // The values not used, in the order of kSettingKeys.
    std::vector<IgnoredSetting> ignored;
};

// How a key's value is read, and the type of the member it lands in. A checked kind (YesNo,
// Size, Percent, VolumeCount, Way) ignores a value that is not valid, as if the key were absent, and lists
// it in Settings::ignored; Masks takes any value.
enum class SettingKind {
    // WideText, taken as it stands. Never listed: the run decides what the value means (密码's
    // 随机 is read by a rule after the table, RulesAcrossKeys.h).
    Text,
    // bool, checked: 真 or 是 is yes; 假 or 否 is no; anything else leaves the member at its
    // default and is listed.
    YesNo,
    // bool: only 真 or 是 is yes; anything else is no and not listed.
    YesNoQuiet,
    // WideText, checked: digits and one of k, m, g (either case; the archiver would read K, M, G
    // as thousands, millions and billions, which no one who writes 4G means), optionally
    // followed by b or B; 1 to 9 digits once leading zeros are dropped, and not 0. Lands as
    // the archiver's -v takes it: the digits less leading zeros and the letter in lower case
    // ("007KB" lands as "7k").
    Size,
    // int, checked: digits of a number from 1 to 10 (leading zeros allowed: "010" is 10),
    // optionally followed by % or the full-width ％.
    Percent,
    // WideText, checked: digits from 1 to 100, optionally followed by % or ％; lands as the
    // archiver's -rv takes it: the digits less leading zeros, and "%" for either sign
    // ("05％" lands as "5%"). It needs volumes: with no 分卷大小 a valid value is listed too,
    // and lands nowhere (a rule after the table, RulesAcrossKeys.h).
    VolumeCount,
    // std::vector<WideText>, never listed: split at ; and the full-width ；, each part less
    // the blanks a user types around it (space, tab, U+3000), empty parts dropped. Any other
    // text is a mask: the archiver can only leave files out with it.
    Masks,
    // CompressionWay, checked: 标准, 最快, 存储 or 最大, exactly, or the Traditional 標準, 存儲.
    Way,
};

// One key of the settings file's section: its name, its kind, the member of Settings it
// lands in (of the type its kind names), and the key's Traditional forms, which a user of
// Traditional Chinese writes for it and which mean the same (none where the name is the same).
struct SettingKey {
    const wchar_t* name;
    SettingKind kind;
    std::variant<WideText Settings::*, bool Settings::*, int Settings::*, std::vector<WideText> Settings::*,
                 CompressionWay Settings::*>
        member;
    std::array<const wchar_t*, 2> traditional{};
};

// The section every start reads, and the names other steps use by themselves: the rules across
// keys (RulesAcrossKeys.h) read 密码 and 恢复卷, the default settings file (DefaultSettingsFile.h)
// is written with 密码, 文件名带密码 and 真, the word of yes, and the file's remarks
// (SettingsRemarks.h) tell a preset's 右键菜单 line.
inline constexpr wchar_t kSettingsSection[] = L"初始化";
inline constexpr wchar_t kPasswordKey[] = L"密码";
inline constexpr wchar_t kNameShowsPasswordKey[] = L"文件名带密码";
inline constexpr wchar_t kRecoveryVolumesKey[] = L"恢复卷";
inline constexpr wchar_t kExplorerMenuKey[] = L"右键菜单";
inline constexpr wchar_t kSettingYes[] = L"真";

// Every key the program reads, in the order their ignored values are listed, each with its
// Traditional forms. A new key is a row here and the member it lands in (and a step in
// RulesAcrossKeys.h where what it asks for depends on another key); a key the file lacks
// changes nothing (but for 密码: without it the run packs nothing, RunInputs.h).
inline constexpr SettingKey kSettingKeys[] = {
    {kPasswordKey, SettingKind::Text, &Settings::password, {L"密碼"}},
    {kNameShowsPasswordKey, SettingKind::YesNoQuiet, &Settings::nameShowsPassword, {L"文件名帶密碼"}},
    {L"名字格式", SettingKind::Text, &Settings::nameFormat},
    {L"多项分别压缩", SettingKind::YesNo, &Settings::separateItems, {L"多項分別壓縮"}},
    {L"子项分别压缩", SettingKind::YesNo, &Settings::separateChildren, {L"子項分別壓縮"}},
    {L"多项合并压缩", SettingKind::YesNo, &Settings::mergeItems, {L"多項合併壓縮"}},
    {L"分卷大小", SettingKind::Size, &Settings::volumeSize},
    {L"恢复记录", SettingKind::Percent, &Settings::recoveryPercent, {L"恢復記錄"}},
    {kRecoveryVolumesKey, SettingKind::VolumeCount, &Settings::recoveryVolumes, {L"恢復卷"}},
    {L"排除", SettingKind::Masks, &Settings::excludeMasks},
    {L"压缩后测试", SettingKind::YesNo, &Settings::testAfterPacking, {L"壓縮後測試"}},
    {L"压缩方式", SettingKind::Way, &Settings::compression, {L"壓縮方式"}},
    {L"日志", SettingKind::YesNo, &Settings::log, {L"日誌"}},
    {L"进度提示", SettingKind::YesNo, &Settings::progress, {L"進度提示"}},
    {L"输出文件夹", SettingKind::Text, &Settings::outputFolder, {L"輸出資料夾", L"輸出文件夾"}},
    {kExplorerMenuKey, SettingKind::YesNo, &Settings::explorerMenu, {L"右鍵選單", L"右鍵菜單"}},
    {L"复制分享文字", SettingKind::YesNo, &Settings::shareText, {L"複製分享文字"}},
    {L"失败提示", SettingKind::YesNo, &Settings::failureNotice, {L"失敗提示"}},
};

// The key a line's name writes, in its own or a Traditional form (ASCII case ignored, as
// section names compare); null for a name that is no key of the program.
const SettingKey* FindSettingKey(std::wstring_view name);

// Checks the settings of one section as the settings file's reader (SettingsFile.h) reads
// them: textOf gives each key's text, by the
// key's name, in the order of kSettingKeys; absent for a key the file does not give (which
// changes nothing, as an empty one does). Each key lands by its kind, then the rules across
// keys run (RulesAcrossKeys.h): passwordGiven tells whether 密码's was given.
Settings CheckSettings(const std::function<std::optional<WideText>(const wchar_t* key)>& textOf);
