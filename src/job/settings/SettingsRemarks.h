#pragma once
#include <vector>

#include "job/settings/IniValue.h"
#include "job/settings/SettingsFile.h"

// Every line of the settings file that does nothing, in the file's order: above the first
// section, a second 初始化 (read only once; a preset's second section is no preset, which the
// presets' report says), and in a section that is read (初始化's first,
// each preset's first) a line without an equals sign, a name that is no key, a key given
// again, and 右键菜单 in a preset.
std::vector<SettingsRemark> SettingsRemarks(const IniFile& file);
