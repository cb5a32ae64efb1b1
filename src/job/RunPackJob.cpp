#include "job/RunPackJob.h"

#include <vector>

#include "job/data/ProvisionedDataDir.h"
#include "job/data/DataFileNames.h"
#include "job/data/ProgramPath.h"
#include "job/menu/ExplorerMenu.h"
#include "job/run/PackRunItems.h"
#include "job/run/ReportArchiver.h"
#include "job/run/ReportMenu.h"
#include "job/run/ReportPresets.h"
#include "job/run/ReportRemarks.h"
#include "job/run/RunInputs.h"
#include "job/run/SystemSides.h"

// Every step runs whatever the earlier ones achieved: a failure only leaves an empty value
// or a missing file for the steps after it, and the packing step says what came of it.
int RunPackJob() {
    const WideText program = ProgramPath();
    // The one step that writes before the inputs are read: the data folder is chosen by whether
    // its files can be put in place, so a settings file missing is written again here, before
    // it is read.
    const WideText dataDir = ProvisionedDataDir(ProgramFolder(program));
    const RunInputs inputs = ReadRunInputs(program, dataDir);
    const Settings& defaults = inputs.file.defaults;
    const SystemClock clock;
    LogFile log(dataDir + WideText{kLogFileName}, program, clock);
    NotificationIcon icon(inputs.language);
    // Every start, a double-click's too, is how the user turns the entries on and off; they
    // are one for the whole file, so 初始化 decides them and what is said of them.
    const MenuChange change =
        MatchExplorerMenu(defaults.explorerMenu, program, dataDir, inputs.language, PresetNames(inputs.file));
    // A server that got no drop was not started by the user: nothing is told as to a double-click.
    const bool doubleClick = inputs.items.empty() && !inputs.served;
    ReportNoArchiver(inputs.archiver, defaults, doubleClick, inputs.language, log, icon);
    ReportMenuChange(change, defaults, inputs.language, program, doubleClick, log, icon, clock);
    ReportNotPresets(inputs.file, SettingsPathIn(dataDir), doubleClick, change == MenuChange::Changed, inputs.language,
                     log, clock);
    const std::vector<WideText> notes = ReportRemarks(inputs, log, clock);
    ArchiverPacker packer(PackingInputsOf(inputs));
    SessionTurn turn;
    SystemClipboard clipboard;
    const RunSides sides{packer, turn, icon, log, clipboard, clock};
    return static_cast<int>(
        PackRunItems(inputs.items, SettingsOfRun(inputs), inputs.language, sides, inputs.refused, notes, inputs.served));
}
