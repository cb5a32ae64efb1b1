#include "job/settings/SettingsFile.h"

#include <optional>

#include "job/settings/Settings.h"
#include "job/settings/IniValue.h"
#include "job/settings/SettingsRemarks.h"
#include "job/settings/SettingsText.h"
#include "text/FileNameUnits.h"

namespace {

// A character no file name holds: Windows refuses these in any name, and a lone surrogate
// names nothing a wide call can make.
bool HoldsCharacterNoFileNameCan(const std::wstring& name) {
    for (std::size_t i = 0; i < name.size(); ++i) {
        const wchar_t unit = name[i];
        if (IsNoFileNameUnit(unit) || unit == 0x7F) return true;
        if (IsHighSurrogate(unit) && i + 1 < name.size() && IsLowSurrogate(name[i + 1])) ++i;
        else if (IsHighSurrogate(unit) || IsLowSurrogate(unit)) return true;
    }
    return false;
}

std::optional<NotAPresetBecause> WhyNotAPreset(const WideText& name, const SettingsFile& before) {
    if (name.Empty()) return NotAPresetBecause::EmptyName;
    if (HoldsCharacterNoFileNameCan(name.units)) return NotAPresetBecause::NotInAFileName;
    if (name.units.find(L'%') != std::wstring::npos) return NotAPresetBecause::Percent;
    if (name.units == kDefaultEntryName) return NotAPresetBecause::DefaultEntryName;
    if (FindPreset(before, name)) return NotAPresetBecause::Duplicate;
    // A refused section of the name came first: IniValue would read only that one.
    for (const NotAPreset& section : before.notPresets)
        if (SameIniName(section.name.units, name.units)) return NotAPresetBecause::Duplicate;
    return std::nullopt;
}

// The value the section's first line of the key gives, in any of the key's forms; absent
// when no line with an equals sign names it.
std::optional<WideText> KeyText(const IniSection* section, const wchar_t* key) {
    if (!section) return std::nullopt;
    const SettingKey* wanted = FindSettingKey(key);
    for (const IniLine& line : section->lines)
        if (line.value && FindSettingKey(line.name) == wanted) return WideText{*line.value};
    return std::nullopt;
}

}  // namespace

SettingsFile CheckSettingsFile(const WideText& text) {
    const IniFile ini = ReadIni(text);
    const IniSection* base = FirstSection(ini, kSettingsSection);
    SettingsFile file;
    file.defaults = CheckSettings([&](const wchar_t* key) { return KeyText(base, key); });
    for (const IniSection& section : ini.sections) {
        const WideText name{section.name};
        if (SameIniName(name.units, kSettingsSection)) continue;
        if (const std::optional<NotAPresetBecause> why = WhyNotAPreset(name, file)) {
            file.notPresets.push_back({name, *why});
            continue;
        }
        // 初始化's value is read only for a key the preset does not give.
        Settings settings = CheckSettings([&](const wchar_t* key) {
            if (std::optional<WideText> own = KeyText(&section, key)) return own;
            return KeyText(base, key);
        });
        settings.explorerMenu = file.defaults.explorerMenu;
        file.presets.push_back({name, std::move(settings)});
    }
    file.remarks = SettingsRemarks(ini);
    return file;
}

SettingsFile ReadSettingsFile(const WideText& settingsPath) {
    const std::optional<WideText> text = ReadSettingsText(settingsPath);
    SettingsFile file = CheckSettingsFile(text.value_or(WideText()));
    file.read = text.has_value();
    return file;
}

const Preset* FindPreset(const SettingsFile& file, const WideText& name) {
    for (const Preset& preset : file.presets)
        if (SameIniName(preset.name.units, name.units)) return &preset;
    return nullptr;
}

std::vector<WideText> PresetNames(const SettingsFile& file) {
    std::vector<WideText> names;
    for (const Preset& preset : file.presets) names.push_back(preset.name);
    return names;
}
