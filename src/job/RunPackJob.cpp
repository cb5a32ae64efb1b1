#include "job/RunPackJob.h"

#include <optional>
#include <utility>
#include <vector>

#include "job/PackDroppedItem.h"
#include "job/ReportMenu.h"
#include "job/ReportPresets.h"
#include "job/data/ChooseDataDir.h"
#include "job/data/DataDir.h"
#include "job/data/DataFileNames.h"
#include "job/data/RunDir.h"
#include "job/menu/ExplorerMenu.h"
#include "job/settings/Presets.h"
#include "job/settings/RunSettings.h"
#include "text/Arguments.h"

WideText DataDir;

namespace {

std::optional<NoArchiveBecause> RefusalOf(const RunSettings& run) {
    if (run.unknownPreset) return NoArchiveBecause::UnknownPreset;
    return std::nullopt;
}

}  // namespace

// Every step runs whatever the earlier ones achieved: a failure only leaves an empty value
// or a missing file for the steps after it, and the packing step says what came of it.
int RunPackJob() {
    DataDir = ChooseDataDir(RunDir());
    const WideText settingsPath = DataDir + WideText{kSettingsFileName};
    // Every start, a double-click's too, is how the user turns the entries on and off.
    const WideText program = ProgramPath();
    std::vector<WideText> arguments;
    GetArguments(arguments);
    // The file's 初始化 decides the entries and their report; the run packs with its preset.
    const SettingsFile file = ReadSettingsFile(settingsPath);
    const RunSettings run = ChooseRunSettings(file, program, arguments);
    const Settings& settings = file.defaults;
    const MenuChange change = MatchExplorerMenu(settings.explorerMenu, program, DataDir, PresetNames(file));
    ReportMenuChange(change, settings, program, DataDir, run.items.empty());
    ReportNotPresets(file, settingsPath, run.items.empty(), change == MenuChange::Changed);
    return static_cast<int>(PackDroppedItem(run.settings, run.items, RefusalOf(run)));
}

void ReleaseDataDir() {
    // Moving the text out frees its buffer with the local; assigning an empty text to
    // DataDir could keep the buffer allocated.
    const WideText released = std::move(DataDir);
    DataDir = WideText();
}
