#include "job/RunInputs.h"

#include "job/data/ChooseDataDir.h"
#include "job/data/DataFileNames.h"
#include "job/data/RunDir.h"
#include "job/settings/Settings.h"
#include "text/Arguments.h"

RunInputs ReadRunInputs() {
    RunInputs inputs;
    inputs.program = ProgramPath();
    PackingInputs& packing = inputs.packing;
    packing.programFolder = RunDir();
    packing.dataDir = ChooseDataDir(packing.programFolder);
    std::vector<WideText> arguments;
    GetArguments(arguments);
    packing.settings = ReadSettings(packing.dataDir + WideText{kSettingsFileName});
    inputs.items = ReadItemArguments(arguments);
    return inputs;
}
