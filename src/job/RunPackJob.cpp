#include "job/RunPackJob.h"

#include "job/PackDroppedItem.h"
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
    NotificationIcon icon;
    // Every start, a double-click's too, is how the user turns the entries on and off; they
    // are one for the whole file, so 初始化 decides them and what is said of them.
    const MenuChange change =
        MatchExplorerMenu(defaults.explorerMenu, inputs.program, packing.dataDir, PresetNames(inputs.file));
    // A server that got no drop was not started by the user: nothing is told as to a double-click.
    const bool doubleClick = inputs.items.empty() && !inputs.served;
    ReportMenuChange(change, defaults, inputs.program, doubleClick, log, icon);
    ReportNotPresets(inputs.file, inputs.settingsPath, doubleClick, change == MenuChange::Changed, log);
    ArchiverPacker packer(packing);
    SessionTurn turn;
    SystemClipboard clipboard;
    return static_cast<int>(
        PackDroppedItem(inputs.items, packing.settings, RunSides{packer, turn, icon, log, clipboard}, inputs.refused,
                                            inputs.served));
}
