/*
 * Judges the parsed file's lines with the same FindSettingKey and FirstSection that
 * CheckSettingsFile reads with, so that remarks and settings agree on which line counts. Lines
 * above the first section come first; RemarkLines then appends those of each section that is the
 * first of its name.
 */
#include "job/settings/SettingsRemarks.h"

#include <algorithm>
#include <string>

#include "job/settings/Settings.h"

namespace {

void RemarkLines(const IniSection& section, std::vector<SettingsRemark>& remarks) {
    const bool preset = !SameIniName(section.name, kSettingsSection);
    // Rows of kSettingKeys, compared by address: 密碼=2 after 密码=1 finds the same row and is a
    // repeat.
    std::vector<const SettingKey*> given;
    for (const IniLine& line : section.lines) {
        const SettingKey* key = FindSettingKey(line.name);
        const auto remark = [&](RemarkBecause why) {
            remarks.push_back({WideText{section.name}, WideText{line.written}, why});
        };
        // A line gets one remark at most, the first that fits: a second 右键菜单=真 in a preset is
        // RepeatedKey, not NotInPreset.
        if (!key) remark(RemarkBecause::NotAKey);
        else if (!line.value) remark(RemarkBecause::NoEqualsSign);
        else if (std::find(given.begin(), given.end(), key) != given.end()) remark(RemarkBecause::RepeatedKey);
        else if (preset && key == FindSettingKey(kExplorerMenuKey)) remark(RemarkBecause::NotInPreset);
        // Only a line with a value counts as given, as in KeyText: after a bare 日志, the line 日志=真
        // is still the one read.
        if (key && line.value) given.push_back(key);
    }
}

}  // namespace

std::vector<SettingsRemark> SettingsRemarks(const IniFile& file) {
    std::vector<SettingsRemark> remarks;
    for (const IniLine& line : file.outside)
        remarks.push_back({WideText(), WideText{line.written}, RemarkBecause::OutsideSection});
    for (const IniSection& section : file.sections) {
        // Compares addresses, so the loop must hold a reference into the file, not a copy.
        if (FirstSection(file, section.name) != &section) {
            // A preset's second section is said where the presets are (ReportPresets.h).
            if (SameIniName(section.name, kSettingsSection))
                remarks.push_back({WideText{section.name}, WideText{L"[" + section.name + L"]"},
                                   RemarkBecause::RepeatedSection});
            continue;
        }
        RemarkLines(section, remarks);
    }
    return remarks;
}
