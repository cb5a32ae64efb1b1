#include "job/settings/Presets.h"

#include <optional>

#include "job/data/DataFileNames.h"
#include "job/files/ReadFileBytes.h"
#include "job/settings/IniValue.h"
#include "text/SavedText.h"

namespace {

bool IsHighSurrogate(wchar_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(wchar_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// A character no file name holds: Windows refuses these in any name, and a lone surrogate
// names nothing a wide call can make.
bool HoldsCharacterNoFileNameCan(const std::wstring& name) {
    for (std::size_t i = 0; i < name.size(); ++i) {
        const wchar_t unit = name[i];
        if (unit < 0x20 || unit == 0x7F || std::wstring_view(L"\\/:*?\"<>|").find(unit) != std::wstring_view::npos)
            return true;
        if (IsHighSurrogate(unit) && i + 1 < name.size() && IsLowSurrogate(name[i + 1])) ++i;
        else if (IsHighSurrogate(unit) || IsLowSurrogate(unit)) return true;
    }
    return false;
}

std::optional<NotAPresetBecause> WhyNotAPreset(const WideText& name, const std::vector<Preset>& before,
                                                const std::vector<NotAPreset>& refused) {
    if (name.Empty()) return NotAPresetBecause::EmptyName;
    if (HoldsCharacterNoFileNameCan(name.units)) return NotAPresetBecause::NotInAFileName;
    if (name.units.find(L'%') != std::wstring::npos) return NotAPresetBecause::Percent;
    if (name.units == kDefaultEntryName) return NotAPresetBecause::DefaultEntryName;
    for (const Preset& preset : before)
        if (SameIniName(preset.name.units, name.units)) return NotAPresetBecause::Duplicate;
    // A refused section of the name came first: IniValue would read only that one.
    for (const NotAPreset& section : refused)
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
        if (const std::optional<NotAPresetBecause> why = WhyNotAPreset(name, file.presets, file.notPresets)) {
            file.notPresets.push_back({name, *why});
            continue;
        }
        Settings settings = CheckSettings([&](const wchar_t* key) {
            return IniEntry(text, name, WideText{key}).value_or(IniValue(text, base, WideText{key}));
        });
        settings.explorerMenu = file.defaults.explorerMenu;
        file.presets.push_back({name, std::move(settings)});
    }
    return file;
}

SettingsFile ReadSettingsFile(const WideText& settingsPath) {
    const std::optional<Bytes> bytes = ReadFileBytes(settingsPath);
    return CheckSettingsFile(bytes ? DecodeSavedText(*bytes) : WideText());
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
