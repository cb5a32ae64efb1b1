#include "job/RunPackJob.h"

#include "job/PackDroppedItem.h"
#include "job/ReportArchiver.h"
#include "job/ReportMenu.h"
#include "job/ReportPresets.h"
#include "job/RunInputs.h"
#include "job/SystemSides.h"
#include "job/data/DataFileNames.h"
#include "job/menu/ExplorerMenu.h"

// Every step runs whatever the earlier ones achieved: a failure only leaves an empty value
// or a missing file for the steps after it, and the packing step says what came of it.
int RunPackJob() {
    const RunInputs inputs = ReadRunInputs();
    const PackingInputs& packing = inputs.packing;
    const Settings& defaults = inputs.file.defaults;
    LogFile log(packing.dataDir + WideText{kLogFileName}, inputs.program);
    NotificationIcon icon(inputs.language);
    // Every start, a double-click's too, is how the user turns the entries on and off; they
    // are one for the whole file, so 初始化 decides them and what is said of them.
    const MenuChange change = MatchExplorerMenu(defaults.explorerMenu, inputs.program, packing.dataDir,
                                                inputs.language, PresetNames(inputs.file));
    ReportNoArchiver(packing.archiver, defaults, inputs.items.empty(), inputs.language, log, icon);
    ReportMenuChange(change, defaults, inputs.language, inputs.program, inputs.items.empty(), log, icon);
    ReportNotPresets(inputs.file, inputs.settingsPath, inputs.items.empty(), change == MenuChange::Changed,
                     inputs.language, log);
    ArchiverPacker packer(packing);
    SessionTurn turn;
    SystemClipboard clipboard;
    return static_cast<int>(
        PackDroppedItem(inputs.items, packing.settings, inputs.language, RunSides{packer, turn, icon, log, clipboard},
                        inputs.refused));
}
