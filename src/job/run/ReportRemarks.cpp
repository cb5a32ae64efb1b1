/*
 * Gathers the notes that end the run's notice, the file's remarks first and then the ignored
 * values, logging the remarks on the way.
 */
#include "job/run/ReportRemarks.h"

#include <string>

#include "job/report/LogLine.h"
#include "job/report/SettingsRemarkWords.h"
#include "text/CodePage.h"

std::vector<WideText> ReportRemarks(const RunInputs& inputs, LogWriter& log, const RunClock& clock) {
    // The run's own settings, a preset's where it has one, decide about logging; the notes are
    // returned even with the log off.
    const Settings& settings = SettingsOfRun(inputs);
    std::vector<WideText> notes;
    const WideText time = clock.Now();
    for (const SettingsRemark& remark : inputs.file.remarks) {
        const std::u8string words = SettingsRemarkWords(remark, inputs.language);
        if (settings.log) log.Append(NoteLine(time, SettingsPathIn(inputs.dataDir), words));
        notes.push_back(Utf8ToWide(Bytes{{words.begin(), words.end()}}));
    }
    for (const IgnoredSetting& ignored : settings.ignored) {
        const std::u8string words = IgnoredSettingNote(ignored, inputs.language);
        notes.push_back(Utf8ToWide(Bytes{{words.begin(), words.end()}}));
    }
    return notes;
}
