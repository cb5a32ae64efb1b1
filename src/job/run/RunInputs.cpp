#include "job/run/RunInputs.h"

#include "job/data/ArchiverPayload.h"
#include "job/data/DataFileNames.h"
#include "job/data/InstalledArchivers.h"
#include "job/data/ProgramPath.h"
#include "job/menu/ExplorerMenu.h"
#include "job/menu/SelectionServer.h"
#include "job/settings/RunSettings.h"
#include "text/Arguments.h"

namespace {

// The items of a start by COM: the selection dropped on the drop target of the class the
// arguments name (the preset's argument, or none), once it has come.
std::vector<WideText> ServedSelection(const WideText& program, const WideText& dataDir,
                                      const std::vector<WideText>& arguments) {
    const WideText argument = arguments.empty() ? WideText() : arguments.front();
    const WideText clsid = ServedClass(program, dataDir, argument);
    return ServeOneDrop(clsid, kDropWaitMs).value_or(std::vector<WideText>{});
}

// Only a 密码 line the reader understood says what the archives are locked with: without
// one, an archive would be open to anyone while its owner believes it locked.
std::optional<PackOutcome> RefusalOf(const RunSettings& run, const RunInputs& inputs) {
    if (run.unknownPreset) return NoArchive(NoArchiveBecause::UnknownPreset);
    if (!inputs.file.read) return NoArchive(NoArchiveBecause::SettingsNotRead, SettingsPathIn(inputs.dataDir));
    if (!run.settings.passwordGiven)
        return NoArchive(NoArchiveBecause::PasswordNotGiven, SettingsPathIn(inputs.dataDir));
    return std::nullopt;
}

}  // namespace

RunInputs ReadRunInputs(const WideText& program, const WideText& dataDir) {
    RunInputs inputs;
    inputs.program = program;
    inputs.language = RunLanguage();
    inputs.dataDir = dataDir;
    inputs.archiver = ChooseArchiver(dataDir, !ArchiverPayload().empty(), InstalledArchivers);
    inputs.file = ReadSettingsFile(SettingsPathIn(dataDir));
    std::vector<WideText> arguments;
    GetArguments(arguments);
    inputs.served = StartedByCom(arguments);
    if (inputs.served) arguments.pop_back();
    const RunSettings run = ChooseRunSettings(inputs.file, program, arguments);
    inputs.preset = run.preset;
    inputs.items = ReadRunItems(inputs.served ? ServedSelection(program, dataDir, arguments) : run.arguments);
    inputs.refused = RefusalOf(run, inputs);
    return inputs;
}

WideText SettingsPathIn(const WideText& dataDir) { return dataDir + WideText{kSettingsFileName}; }

const Settings& SettingsOfRun(const RunInputs& inputs) {
    const Preset* preset = inputs.preset.Empty() ? nullptr : FindPreset(inputs.file, inputs.preset);
    return preset ? preset->settings : inputs.file.defaults;
}

PackingInputs PackingInputsOf(const RunInputs& inputs) {
    return PackingInputs{.programFolder = ProgramFolder(inputs.program),
                         .dataDir = inputs.dataDir,
                         .archiver = inputs.archiver,
                         .settings = SettingsOfRun(inputs)};
}
