#include "job/RunPackJob.h"

#include <utility>
#include <vector>

#include "job/PackDroppedItem.h"
#include "job/ReportMenu.h"
#include "job/data/ChooseDataDir.h"
#include "job/data/DataDir.h"
#include "job/data/DataFileNames.h"
#include "job/data/RunDir.h"
#include "job/menu/ExplorerMenu.h"
#include "job/settings/Settings.h"
#include "text/Arguments.h"

WideText DataDir;

// Every step runs whatever the earlier ones achieved: a failure only leaves an empty value
// or a missing file for the steps after it, and the packing step says what came of it.
int RunPackJob() {
    DataDir = ChooseDataDir(RunDir());
    const WideText settingsPath = DataDir + WideText{kSettingsFileName};
    const Settings settings = ReadSettings(settingsPath);
    // Every start, a double-click's too, is how the user turns the entries on and off.
    const WideText program = ProgramPath();
    std::vector<WideText> arguments;
    GetArguments(arguments);
    ReportMenuChange(MatchExplorerMenu(settings.explorerMenu, program, DataDir), settings, program, DataDir,
                     arguments.empty());
    return static_cast<int>(PackDroppedItem(settings, arguments));
}

void ReleaseDataDir() {
    // Moving the text out frees its buffer with the local; assigning an empty text to
    // DataDir could keep the buffer allocated.
    const WideText released = std::move(DataDir);
    DataDir = WideText();
}
