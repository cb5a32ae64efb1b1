#pragma once
// The settings a run packs with: 初始化's, or a preset's, chosen by the command line's first
// argument or by the program's file name.
#include <optional>
#include <vector>

#include "job/settings/SettingsFile.h"
#include "text/Text.h"

// The argument an Explorer entry names its preset with, before the item: "|预设=" and the
// preset's name ("|预设=" alone asks for 初始化's settings, whatever the program's file name).
// No item can ever be taken for it: "|" is the one character that no Windows path holds in
// any form. "/" is read as "\" in an item's path, ":" names a drive or an alternate data
// stream, "?" starts the \\?\ prefix, "*" ends up in a mask, and < > " are wildcards to the
// file system; "|" is none of these, and no file, folder, stream or share name can hold it.
inline constexpr wchar_t kPresetArgumentPrefix[] = L"|预设=";

// The argument naming this preset (the empty name: 初始化).
WideText PresetArgument(const WideText& presetName);

// The preset name an argument gives, the empty text for 初始化; absent for any other argument.
std::optional<WideText> PresetOfArgument(const WideText& argument);

// What the program's file name asks for: packer（仅存储）.exe names 仅存储. The file name (any
// folder, its .exe dropped, and then the suffixes Windows gives a copy, CopyName.h; ASCII case
// ignored) ends in a preset's name in full-width brackets
// （）, whatever comes before: that preset, the longest such name when several fit. One that
// ends in ） after a （ but fits no preset names an unknown one, in a file that has presets
// (without any, the file name names nothing). ASCII brackets name nothing: Windows and
// browsers name copies "packer (2).exe", and "packer（仅存储） - 副本 (2).exe" packs as
// "packer（仅存储）.exe".
struct ProgramPreset {
    const Preset* preset = nullptr;  // the preset named, if any
    bool unknown = false;            // the name ends in （…） that is no preset
};
ProgramPreset PresetOfProgram(const SettingsFile& file, const WideText& programPath);

// The run's settings and the arguments left, each naming an item to pack.
struct RunSettings {
    Settings settings;               // the preset's, or 初始化's (also for a refused run)
    std::vector<WideText> arguments;  // the arguments after a preset's argument
    WideText preset;                 // the preset's name; empty for 初始化's settings
    bool unknownPreset = false;      // the argument or the file name names no preset: pack nothing
};

// The first argument, when it is a preset's argument, chooses the settings (and is no item);
// without one, the program's file name does; without either, 初始化's.
RunSettings ChooseRunSettings(const SettingsFile& file, const WideText& programPath,
                              const std::vector<WideText>& arguments);
