#pragma once
#include "job/data/ChooseArchiver.h"
#include "job/settings/Settings.h"
#include "text/Text.h"

// What every item of a run is packed with, made once from the run's inputs (PackingInputsOf,
// run/RunInputs.h) and handed down: no step of the packing asks the system for any of it again.
struct PackingInputs {
    // The folder of packer.exe, without a trailing backslash (ProgramFolder, data/ProgramPath.h): a relative
    // 输出文件夹 is taken against it.
    WideText programFolder;
    // The data folder, ending in a backslash: its archiver, its comment, its log.
    WideText dataDir;
    // The archiver the run packs with (ChooseArchiver.h): data\Rar.exe, or an installed
    // WinRAR's Rar.exe where it is; or why there is none.
    ChosenArchiver archiver;
    Settings settings;
    // The machine's logical processors as WMI counted them (LogicalProcessors.h), -1 or 0
    // when it could not: the archiver's threads (ArchiverCommandRequest::threads). Counted
    // once per run, by its first item packed (SystemSides.h).
    int logicalProcessors = 0;
};
