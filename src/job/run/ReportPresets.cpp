#include "job/run/ReportPresets.h"

#include <string>

#include "job/report/LogLine.h"
#include "job/words/Word.h"
#include "text/CodePage.h"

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
    // A control character of the name would break the log's line into fields or lines.
    WideText shown = section.name;
    for (wchar_t& unit : shown.units)
        if (unit < 0x20) unit = L' ';
    const std::wstring note =
        WordWith(language, IDS_PRESET_NOT_USED, shown.units) + Word(language, NotAPresetMeaning(section.why));
    const Bytes utf8 = WideToUtf8(WideText{note});
    return NoteLine(time, settingsPath, std::u8string(utf8.data.begin(), utf8.data.end()));
}

void ReportNotPresets(const SettingsFile& file, const WideText& settingsPath, bool startedWithoutItems,
                      bool menuChanged, Language language, LogWriter& log, const RunClock& clock) {
    if (!file.defaults.log || file.notPresets.empty() || !(startedWithoutItems || menuChanged)) return;
    const WideText time = clock.Now();
    for (const NotAPreset& section : file.notPresets)
        log.Append(NotAPresetLine(section, time, settingsPath, language));
}
