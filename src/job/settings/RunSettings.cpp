#include "job/settings/RunSettings.h"

#include <string>
#include <string_view>

#include "job/settings/CopyName.h"
#include "job/settings/IniValue.h"
#include "text/PathText.h"

namespace {

constexpr wchar_t kOpenBracket = L'（';
constexpr wchar_t kCloseBracket = L'）';

bool EndsWithAscii(std::wstring_view text, std::wstring_view end) {
    return text.size() >= end.size() && SameIniName(text.substr(text.size() - end.size()), end);
}

}  // namespace

WideText PresetArgument(const WideText& presetName) { return WideText{kPresetArgumentPrefix} + presetName; }

std::optional<WideText> PresetOfArgument(const WideText& argument) {
    const std::wstring_view prefix(kPresetArgumentPrefix);
    if (argument.units.compare(0, prefix.size(), prefix) != 0) return std::nullopt;
    return WideText{argument.units.substr(prefix.size())};
}

ProgramPreset PresetOfProgram(const SettingsFile& file, const WideText& programPath) {
    const WideText fileName = LastComponent(programPath);
    std::wstring_view stem(fileName.units);
    if (EndsWithAscii(stem, L".exe")) stem.remove_suffix(4);
    // A copy Windows made keeps packing with its original's preset.
    stem = WithoutCopySuffixes(stem);
    ProgramPreset found;
    for (const Preset& preset : file.presets) {
        const std::wstring bracketed = kOpenBracket + preset.name.units + kCloseBracket;
        if (EndsWithAscii(stem, bracketed) && (!found.preset || preset.name.units.size() > found.preset->name.units.size()))
            found.preset = &preset;
    }
    // A file with no preset names none, whatever the program's name: a copy that only happens
    // to end in brackets keeps packing as before presets.
    found.unknown = !found.preset && !file.presets.empty() && !stem.empty() && stem.back() == kCloseBracket &&
                    stem.find(kOpenBracket) != std::wstring_view::npos;
    return found;
}

RunSettings ChooseRunSettings(const SettingsFile& file, const WideText& programPath,
                              const std::vector<WideText>& arguments) {
    RunSettings run{file.defaults, arguments, WideText(), false};
    const std::optional<WideText> asked = arguments.empty() ? std::nullopt : PresetOfArgument(arguments.front());
    if (asked) run.arguments.erase(run.arguments.begin());
    const Preset* preset = nullptr;
    if (asked && !asked->Empty()) {
        preset = FindPreset(file, *asked);
        run.unknownPreset = !preset;
    } else if (!asked) {
        const ProgramPreset named = PresetOfProgram(file, programPath);
        preset = named.preset;
        run.unknownPreset = named.unknown;
    }
    if (preset) {
        run.settings = preset->settings;
        run.preset = preset->name;
    }
    return run;
}
