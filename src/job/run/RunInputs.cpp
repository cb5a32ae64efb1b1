#include "job/run/RunInputs.h"

#include "job/data/ArchiverPayload.h"
#include "job/data/ChooseArchiver.h"
#include "job/data/ChooseDataDir.h"
#include "job/data/DataFileNames.h"
#include "job/data/InstalledArchivers.h"
#include "job/data/RunDir.h"
#include "job/menu/ExplorerMenu.h"
#include "job/menu/SelectionServer.h"
#include "job/settings/RunSettings.h"
#include "text/Arguments.h"

RunInputs ReadRunInputs() {
    RunInputs inputs;
    inputs.program = ProgramPath();
    inputs.language = RunLanguage();
    PackingInputs& packing = inputs.packing;
    packing.programFolder = RunDir();
    packing.dataDir = ChooseDataDir(packing.programFolder);
    packing.archiver = ChooseArchiver(packing.dataDir, !ArchiverPayload().empty(), InstalledArchivers);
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
    // Only a 密码 line the reader understood says what the archives are locked with: without
    // one, an archive would be open to anyone while its owner believes it locked.
    if (run.unknownPreset) {
        inputs.refused = NoArchive(NoArchiveBecause::UnknownPreset);
    } else if (!inputs.file.read) {
        inputs.refused = NoArchive(NoArchiveBecause::SettingsNotRead, inputs.settingsPath);
    } else if (!packing.settings.passwordGiven) {
        inputs.refused = NoArchive(NoArchiveBecause::PasswordNotGiven, inputs.settingsPath);
    }
    return inputs;
}
