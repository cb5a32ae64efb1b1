#pragma once
// The run's inputs, read once at its start and handed down as values: nothing later asks the
// system for them again, and no step keeps them anywhere global. Each fact is held once; what
// follows from one is derived: the program's folder by ProgramFolder (data/ProgramPath.h), the
// settings file's path, the settings the run packs with and what every item is packed with by
// the functions below.
#include <optional>
#include <vector>

#include "job/data/ChooseArchiver.h"
#include "job/item/PackOutcome.h"
#include "job/item/RunItem.h"
#include "job/packing/PackingInputs.h"
#include "job/settings/SettingsFile.h"
#include "job/words/Language.h"
#include "text/Text.h"

struct RunInputs {
    // The executable's full path (ProgramPath, asked once): what Explorer's entries run.
    WideText program;
    // The language of everything the run says (RunLanguage): one for the whole run, so that
    // each line of the log is in one language.
    Language language = Language::Simplified;
    // The data folder, ending in a backslash, chosen and provisioned before anything is read
    // from it (RunPackJob.cpp): its settings, its archiver, its comment, its log.
    WideText dataDir;
    // The archiver the run packs with (ChooseArchiver.h): data\Rar.exe, or an installed
    // WinRAR's Rar.exe where it is; or why there is none.
    ChosenArchiver archiver;
    // The settings file as read: 初始化's settings decide Explorer's entries and what is said
    // of them, its presets name the submenu's entries.
    SettingsFile file;
    // The preset the run packs with, by its name in the file; empty for 初始化's settings (also
    // for a run that names a preset the file lacks, which packs nothing).
    WideText preset;
    // One value per argument, in the command line's order; a preset's argument is no item.
    // For a start by COM, one per item of the selection dropped on its drop target.
    std::vector<RunItem> items;
    // Started by COM as an entry's drop target: the items are a selection, each packed.
    bool served = false;
    // Why the run packs nothing before it starts: the preset it names is not in the file, or
    // the file does not say what the archives are locked with.
    std::optional<PackOutcome> refused;
};

// Reads this process's inputs, writing nothing: the archiver chosen (ChooseArchiver.h: an
// installed WinRAR's only in a build that carries none), the settings read from the data
// folder's file with the preset the command line or the program's file name chooses
// (RunSettings.h), the arguments from the command line; or, started by COM, the selection
// dropped on the entry's drop target (menu/SelectionServer.h), once it has come.
RunInputs ReadRunInputs(const WideText& program, const WideText& dataDir);

// The data folder's settings file.
WideText SettingsPathIn(const WideText& dataDir);

// The settings the run packs with: its preset's, or 初始化's.
const Settings& SettingsOfRun(const RunInputs& inputs);

// What every item of the run is packed with; the processor count is left to the run's packer,
// which counts once the run holds its turn (SystemSides.h).
PackingInputs PackingInputsOf(const RunInputs& inputs);
