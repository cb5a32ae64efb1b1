#pragma once
// Room settings: the settings file's keys, one table of them read into the settings a run packs with.
#include <functional>
#include <variant>
#include <vector>

#include "job/data/DataFileNames.h"
#include "text/Text.h"

// Why the value of a key was not used.
enum class IgnoredBecause {
    NotYesOrNo,      // a yes/no key holds neither 真 nor 假
    NotASize,        // 分卷大小 is no whole number with k, m or g
    NotAPercent,     // 恢复记录 is no whole number from 1 to 10
    NotAMethod,      // 压缩方式 is none of 标准, 最快, 存储, 最大
    NotCodePage936,  // the value holds a character code page 936 lacks
};

// A value that was not used, as the log reports it.
struct IgnoredSetting {
    Text key;
    Text value;  // as read; empty for NotCodePage936
    IgnoredBecause reason;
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
    // 密码: the archive's password, as read; empty for none.
    Text password;
    // False when the password holds a character that code page 936 lacks (한, 🎉; only a file
    // stored as Unicode can hold one): the archiver takes its password in code page 936, where
    // that character would become a best fit or "?", so an archive made now would be locked
    // with a password the user never typed. No archive must be made then.
    bool passwordFits = true;
    // 文件名带密码=真: the archive's name shows the password (ArchivePath.h).
    bool nameShowsPassword = false;
    // 多项分别压缩=真: several items dropped at once are packed one by one.
    bool separateItems = false;
    // 分卷大小: volumes of this size, as the archiver's -v takes it: a decimal number without
    // leading zeros and k, m or g (binary units: k is 1024 bytes), e.g. "4g"; empty for none.
    Text volumeSize;
    // 恢复记录: a recovery record of 1 to 10 percent; 0 for none.
    int recoveryPercent = 0;
    // 排除: the names or masks to leave out, in their order, blanks around each dropped.
    std::vector<Text> excludeMasks;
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
    Text outputFolder;
    // False when 输出文件夹 holds a character code page 936 lacks. Unlike the checked keys it is
    // not ignored: an archive beside the item would be one the user asked to have elsewhere,
    // so no item is packed.
    bool outputFolderFits = true;
    // 右键菜单=真: Explorer's menu offers 加密压缩 for files, folders and a folder's background,
    // running this copy of the program; without it, the entries this copy made are removed.
    bool explorerMenu = false;
    // The values not used, in the order of kSettingKeys.
    std::vector<IgnoredSetting> ignored;
};

// How a key's value is read, and the type of the member it lands in. A checked kind (YesNo,
// Size, Percent, Masks) ignores a value that is not valid, as if the key were absent, and
// lists it in Settings::ignored; so it does with a value code page 936 cannot hold.
enum class SettingKind {
    // Text, taken as it stands, and a bool (SettingKey::fits) cleared when code page 936
    // cannot hold the value, which then leaves the text empty. Never listed: the run decides
    // what such a value means.
    Text,
    // bool, checked: only 真 is yes; 假 is no; anything else is no and listed.
    YesNo,
    // bool: only 真 is yes; anything else, a value code page 936 cannot hold too, is no and
    // not listed.
    YesNoQuiet,
    // Text, checked: digits and one of k, m, g (either case; the archiver would read K, M, G
    // as thousands, millions and billions, which no one who writes 4G means), optionally
    // followed by b or B; 1 to 9 digits once leading zeros are dropped, and not 0. Lands as
    // the archiver's -v takes it: the digits less leading zeros and the letter in lower case
    // ("007KB" lands as "7k").
    Size,
    // int, checked: digits from 1 to 10, optionally followed by % or the full-width ％.
    Percent,
    // std::vector<Text>, checked: split at ; and the full-width ；, each part less ASCII and
    // ideographic blanks around it, empty parts dropped. Any other text is a mask: the
    // archiver can only leave files out with it.
    Masks,
    // CompressionWay, checked: 标准, 最快, 存储 or 最大, exactly.
    Way,
};

// One key of the settings file's section: its name in code page 936, its kind, and the member
// of Settings it lands in (of the type its kind names).
struct SettingKey {
    const char* name;
    SettingKind kind;
    std::variant<Text Settings::*, bool Settings::*, int Settings::*, std::vector<Text> Settings::*,
                 CompressionWay Settings::*>
        member;
    bool Settings::*fits = nullptr;  // SettingKind::Text only
};

// Every key the program reads, in the order their ignored values are listed. A new key is a
// row here and the member it lands in; a key the file lacks changes nothing.
inline constexpr SettingKey kSettingKeys[] = {
    {kPasswordKey, SettingKind::Text, &Settings::password, &Settings::passwordFits},
    {kNameShowsPasswordKey, SettingKind::YesNoQuiet, &Settings::nameShowsPassword},
    {"\xB6\xE0\xCF\xEE\xB7\xD6\xB1\xF0\xD1\xB9\xCB\xF5", SettingKind::YesNo, &Settings::separateItems},  // 多项分别压缩
    {"\xB7\xD6\xBE\xED\xB4\xF3\xD0\xA1", SettingKind::Size, &Settings::volumeSize},                      // 分卷大小
    {"\xBB\xD6\xB8\xB4\xBC\xC7\xC2\xBC", SettingKind::Percent, &Settings::recoveryPercent},              // 恢复记录
    {"\xC5\xC5\xB3\xFD", SettingKind::Masks, &Settings::excludeMasks},                                   // 排除
    {"\xD1\xB9\xCB\xF5\xBA\xF3\xB2\xE2\xCA\xD4", SettingKind::YesNo, &Settings::testAfterPacking},        // 压缩后测试
    {"\xD1\xB9\xCB\xF5\xB7\xBD\xCA\xBD", SettingKind::Way, &Settings::compression},                       // 压缩方式
    {"\xC8\xD5\xD6\xBE", SettingKind::YesNo, &Settings::log},                                            // 日志
    {"\xBD\xF8\xB6\xC8\xCC\xE1\xCA\xBE", SettingKind::YesNo, &Settings::progress},                       // 进度提示
    {"\xCA\xE4\xB3\xF6\xCE\xC4\xBC\xFE\xBC\xD0", SettingKind::Text, &Settings::outputFolder,
     &Settings::outputFolderFits},                                                                       // 输出文件夹
    {"\xD3\xD2\xBC\xFC\xB2\xCB\xB5\xA5", SettingKind::YesNo, &Settings::explorerMenu},                   // 右键菜单
};

// A key's value as the settings file holds it, in code page 936 as the platform's INI reader
// hands it out (blanks around it and one pair of enclosing quotes dropped).
struct SettingText {
    Text value;  // empty when the key is absent or empty
    // False when the file is stored as Unicode and the value holds a character that code
    // page 936 lacks; value is then empty. A best fit or "?" in its place would turn a name
    // into a wildcard or another name, or a password into another one.
    bool fits = true;
};

// Reads every key of kSettingKeys from section 初始化 of the settings file, in the encoding
// the file is saved in, and checks it by its kind. A missing file, section or key gives the
// empty text; a value of any length is read whole.
// - Code page 936 (what the program writes): the platform's own reader, as it stands.
// - UTF-16 with a byte-order mark (Notepad's "Unicode", LE, and BE), UTF-8 with one, and
//   UTF-8 without one when [初始化] is found only as UTF-8 bytes: read by IniValue's rules and
//   converted to code page 936; a value it cannot hold reads as the empty text that does not
//   fit.
Settings ReadSettings(const Text& settingsPath);

// What ReadSettings does once a key's text is read: textOf gives each key's text, by the
// key's name, in the order of kSettingKeys.
Settings CheckSettings(const std::function<SettingText(const char* key)>& textOf);
