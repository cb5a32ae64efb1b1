/*
 * Writes one log line for each section of the settings file that was not taken as a preset, made
 * of the section's name and the words for the reason. The name is put into the first word's text,
 * and the reason follows it directly.
 */
#include "job/run/ReportPresets.h"

#include <string>

#include "job/report/LogLine.h"
#include "job/words/Word.h"

namespace {

unsigned NotAPresetMeaning(NotAPresetBecause why) {
    switch (why) {
        case NotAPresetBecause::EmptyName: return IDS_PRESET_EMPTY_NAME;
        case NotAPresetBecause::NotInAFileName: return IDS_PRESET_NOT_IN_FILE_NAME;
        case NotAPresetBecause::Percent: return IDS_PRESET_PERCENT;
        case NotAPresetBecause::DefaultEntryName: return IDS_PRESET_DEFAULT_NAME;
        case NotAPresetBecause::Duplicate: return IDS_PRESET_DUPLICATE;
    }
    return IDS_PRESET_EMPTY_NAME;
}

}  // namespace

Bytes NotAPresetLine(const NotAPreset& section, const WideText& time, const WideText& settingsPath, Language language) {
    const std::wstring note =
        WordWith(language, IDS_PRESET_NOT_USED, section.name.units) + Word(language, NotAPresetMeaning(section.why));
    return NoteLine(time, settingsPath, NoteText(WideText{note}));
}

void ReportNotPresets(const SettingsFile& file, const WideText& settingsPath, bool startedWithoutItems,
                      bool menuChanged, Language language, LogWriter& log, const RunClock& clock) {
    // The log switch is the one in the file's defaults, whatever preset the run itself packs with.
    if (!file.defaults.log || file.notPresets.empty() || !(startedWithoutItems || menuChanged)) return;
    // Read once, so that all lines of one report carry the same time.
    const WideText time = clock.Now();
    for (const NotAPreset& section : file.notPresets)
        log.Append(NotAPresetLine(section, time, settingsPath, language));
}
