#include "job/RunPackJob.h"

#include "job/PackDroppedItem.h"
#include "job/ReportMenu.h"
#include "job/RunInputs.h"
#include "job/SystemSides.h"
#include "job/data/DataFileNames.h"
#include "job/menu/ExplorerMenu.h"

// Every step runs whatever the earlier ones achieved: a failure only leaves an empty value
// or a missing file for the steps after it, and the packing step says what came of it.
int RunPackJob() {
    const RunInputs inputs = ReadRunInputs();
    const PackingInputs& packing = inputs.packing;
    LogFile log(packing.dataDir + WideText{kLogFileName});
    NotificationIcon icon;
    // Every start, a double-click's too, is how the user turns the entries on and off.
    ReportMenuChange(MatchExplorerMenu(packing.settings.explorerMenu, inputs.program, packing.dataDir),
                     packing.settings, inputs.program, inputs.items.empty(), log, icon);
    ArchiverPacker packer(packing);
    SessionTurn turn;
    return static_cast<int>(PackDroppedItem(inputs.items, packing.settings, RunSides{packer, turn, icon, log}));
}
