#pragma once
// The settings file and its reader: 初始化's settings, the presets and the lines that do
// nothing. Every section of the file but 初始化 is a preset, which packs with every key of
// 初始化 except those it names itself (`[仅存储]` with 压缩方式=存储). A preset is chosen by an
// Explorer entry's argument or by the program's file name (RunSettings.h).
#include <vector>

#include "job/settings/Settings.h"
#include "text/Text.h"

// Why a section is no preset. Its name becomes part of a command line Explorer runs and of a
// file name (packer（名）.exe), so only a name that is safe in both names a preset.
enum class NotAPresetBecause {
    EmptyName,          // [] or a name of blanks only
    NotInAFileName,     // a character no file name can hold: \ / : * ? " < > |, a control character, a lone surrogate
    Percent,            // %: Explorer would replace %1 and the like in the entry's command
    DefaultEntryName,   // 默认, the name of the submenu's entry for 初始化
    Duplicate,          // a section of that name came before (names compare as IniValue compares them)
};

struct NotAPreset {
    WideText name;  // the section's name as written, blanks around dropped
    NotAPresetBecause why;
};

struct Preset {
    WideText name;  // the section's name as written, blanks around dropped
    Settings settings;
};

// Why a line of the settings file does nothing: each is told, so that no slip is lost unseen.
enum class RemarkBecause {
    NotAKey,          // the line's name is no key of the program (nor a form of one)
    NoEqualsSign,     // the line has no = (nor ＝): it gives no value
    RepeatedKey,      // the section gave the key before: only its first line counts
    RepeatedSection,  // a section of the name came before: only the first is read
    OutsideSection,   // the line stands above the first section
    NotInPreset,      // a key read from 初始化 only (右键菜单), in a preset
};

struct SettingsRemark {
    WideText section;  // the section's name; empty above the first
    WideText line;     // the line as written, blanks around dropped (the header, for a section)
    RemarkBecause why;
};

// The settings file read once: 初始化's settings, the presets in the file's order, the
// sections that could not be presets, in the file's order, and the lines that do nothing.
struct SettingsFile {
    Settings defaults;
    std::vector<Preset> presets;
    std::vector<NotAPreset> notPresets;
    std::vector<SettingsRemark> remarks;
    // The file could be read. One that cannot gives settings that ask for nothing, and
    // nothing is packed with them: the archive would not be locked as the file says.
    bool read = true;
};

// The submenu's entry for 初始化's settings, first above the presets.
inline constexpr wchar_t kDefaultEntryName[] = L"默认";

// Reads the settings file in the encoding it is saved in (SettingsText.h), by IniValue.h's
// rules, with its presets. A key is read from the first line of the section that gives it a
// value (with = or ＝), in its own or a Traditional form. A key a preset's section gives,
// even an empty value, is read from there (密码= in a preset packs without a password);
// every other key from 初始化. 右键菜单 is 初始化's alone: the entries are one for the whole file.
SettingsFile ReadSettingsFile(const WideText& settingsPath);

// The same on the file's decoded text.
SettingsFile CheckSettingsFile(const WideText& text);

// The preset of that name (ASCII case ignored, as section names compare), or null.
const Preset* FindPreset(const SettingsFile& file, const WideText& name);

// The presets' names, in the file's order.
std::vector<WideText> PresetNames(const SettingsFile& file);
