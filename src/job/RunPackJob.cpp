#include "job/RunPackJob.h"

#include "job/run/PackRunItems.h"
#include "job/run/ReportArchiver.h"
#include "job/run/ReportMenu.h"
#include "job/run/ReportPresets.h"
#include "job/run/RunInputs.h"
#include "job/run/SystemSides.h"
#include "job/data/DataFileNames.h"
#include "job/menu/ExplorerMenu.h"
#include "job/report/SettingsRemarkWords.h"
#include "text/CodePage.h"

namespace {

// Every line of the settings file that does nothing is said once per run: in the log (with
// 日志=真), and as the notice's notes, which it returns; then the values the run's settings
// ignore, which each item's line of the log names already.
std::vector<WideText> ReportRemarks(const RunInputs& inputs, LogWriter& log, const RunClock& clock) {
    std::vector<WideText> notes;
    const WideText time = clock.Now();
    for (const SettingsRemark& remark : inputs.file.remarks) {
        const std::u8string words = SettingsRemarkWords(remark, inputs.language);
        if (inputs.packing.settings.log) log.Append(NoteLine(time, inputs.settingsPath, words));
        notes.push_back(Utf8ToWide(Bytes{{words.begin(), words.end()}}));
    }
    for (const IgnoredSetting& ignored : inputs.packing.settings.ignored) {
        const std::u8string words = IgnoredSettingNote(ignored, inputs.language);
        notes.push_back(Utf8ToWide(Bytes{{words.begin(), words.end()}}));
    }
    return notes;
}

}  // namespace

// Every step runs whatever the earlier ones achieved: a failure only leaves an empty value
// or a missing file for the steps after it, and the packing step says what came of it.
int RunPackJob() {
    const RunInputs inputs = ReadRunInputs();
    const PackingInputs& packing = inputs.packing;
    const Settings& defaults = inputs.file.defaults;
    const SystemClock clock;
    LogFile log(packing.dataDir + WideText{kLogFileName}, inputs.program, clock);
    NotificationIcon icon(inputs.language);
    // Every start, a double-click's too, is how the user turns the entries on and off; they
    // are one for the whole file, so 初始化 decides them and what is said of them.
    const MenuChange change = MatchExplorerMenu(defaults.explorerMenu, inputs.program, packing.dataDir,
                                                inputs.language, PresetNames(inputs.file));
    // A server that got no drop was not started by the user: nothing is told as to a double-click.
    const bool doubleClick = inputs.items.empty() && !inputs.served;
    ReportNoArchiver(packing.archiver, defaults, doubleClick, inputs.language, log, icon);
    ReportMenuChange(change, defaults, inputs.language, inputs.program, doubleClick, log, icon, clock);
    ReportNotPresets(inputs.file, inputs.settingsPath, doubleClick, change == MenuChange::Changed, inputs.language,
                     log, clock);
    const std::vector<WideText> notes = ReportRemarks(inputs, log, clock);
    ArchiverPacker packer(packing);
    SessionTurn turn;
    SystemClipboard clipboard;
    return static_cast<int>(
        PackRunItems(inputs.items, packing.settings, inputs.language, RunSides{packer, turn, icon, log, clipboard, clock},
                        inputs.refused, notes, inputs.served));
}
