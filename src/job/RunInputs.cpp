#include "job/RunInputs.h"

#include "job/data/ChooseDataDir.h"
#include "job/data/DataFileNames.h"
#include "job/data/RunDir.h"
#include "job/menu/ExplorerMenu.h"
#include "job/menu/SelectionServer.h"
#include "job/settings/RunSettings.h"
#include "text/Arguments.h"

RunInputs ReadRunInputs() {
    RunInputs inputs;
    inputs.program = ProgramPath();
    PackingInputs& packing = inputs.packing;
    packing.programFolder = RunDir();
    packing.dataDir = ChooseDataDir(packing.programFolder);
    inputs.settingsPath = packing.dataDir + WideText{kSettingsFileName};
    inputs.file = ReadSettingsFile(inputs.settingsPath);
    std::vector<WideText> arguments;
    GetArguments(arguments);
    inputs.served = StartedByCom(arguments);
    if (inputs.served) arguments.pop_back();
    const RunSettings run = ChooseRunSettings(inputs.file, inputs.program, arguments);
    packing.settings = run.settings;
    if (inputs.served) {
        // The class's argument is the preset's, or none: it tells which entry's class to serve.
        const WideText argument = arguments.empty() ? WideText() : arguments.front();
        const WideText clsid = ServedClass(inputs.program, packing.dataDir, argument);
        inputs.items = ReadItemArguments(ServeOneDrop(clsid, kDropWaitMs).value_or(std::vector<WideText>{}));
    } else {
        inputs.items = ReadItemArguments(run.items);
    }
    if (run.unknownPreset) inputs.refused = NoArchiveBecause::UnknownPreset;
    return inputs;
}
