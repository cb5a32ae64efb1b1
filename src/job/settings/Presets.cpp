#include "job/settings/Presets.h"

#include <optional>

#include "job/data/DataFileNames.h"
#include "job/settings/IniValue.h"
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

}  // namespace

SettingsFile CheckSettingsFile(const WideText& text) {
    const WideText base{kSettingsSection};
    SettingsFile file;
    file.defaults = CheckSettings([&](const wchar_t* key) { return IniValue(text, base, WideText{key}); });
    for (const WideText& name : IniSections(text)) {
        if (SameIniName(name.units, base.units)) continue;
        if (const std::optional<NotAPresetBecause> why = WhyNotAPreset(name, file)) {
            file.notPresets.push_back({name, *why});
            continue;
        }
        // 初始化's value is read only for a key the preset does not name.
        Settings settings = CheckSettings([&](const wchar_t* key) {
            if (std::optional<WideText> own = IniEntry(text, name, WideText{key})) return *own;
            return IniValue(text, base, WideText{key});
        });
        settings.explorerMenu = file.defaults.explorerMenu;
        file.presets.push_back({name, std::move(settings)});
    }
    return file;
}

SettingsFile ReadSettingsFile(const WideText& settingsPath) { return CheckSettingsFile(ReadSettingsText(settingsPath)); }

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
