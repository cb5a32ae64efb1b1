// What follows from the run's inputs, each fact held once: the settings file's path in the data
// folder, the settings the run packs with (its preset's or 初始化's), and what every item is
// packed with.
#include <gtest/gtest.h>

#include <string>

#include "job/run/RunInputs.h"

namespace {

RunInputs SomeInputs() {
    RunInputs inputs;
    inputs.program = WideText{L"C:\\工具\\packer\\packer（仅存储）.exe"};
    inputs.dataDir = WideText{L"C:\\工具\\packer\\data\\"};
    inputs.archiver = ChosenArchiver{WideText{L"C:\\工具\\packer\\data\\Rar.exe"}, ArchiverSource::DataFolder};
    inputs.file.defaults.nameFormat = WideText{L"{名称}"};
    Preset preset{WideText{L"仅存储"}, {}};
    preset.settings.nameFormat = WideText{L"{名称}（仅存储）"};
    inputs.file.presets = {preset};
    return inputs;
}

TEST(RunInputs, TheSettingsFileIsTheDataFoldersOwn) {
    EXPECT_EQ(SettingsPathIn(WideText{L"C:\\工具\\packer\\data\\"}).units, L"C:\\工具\\packer\\data\\压缩配置.ini");
}

TEST(RunInputs, TheRunPacksWithItsPresetsSettingsOrTheDefaults) {
    RunInputs inputs = SomeInputs();
    EXPECT_EQ(SettingsOfRun(inputs).nameFormat.units, L"{名称}");
    inputs.preset = WideText{L"仅存储"};
    EXPECT_EQ(SettingsOfRun(inputs).nameFormat.units, L"{名称}（仅存储）");
}

// The program's folder is derived from its path; the rest is handed on as the run holds it.
TEST(RunInputs, EveryItemIsPackedWithWhatTheRunHolds) {
    RunInputs inputs = SomeInputs();
    inputs.preset = WideText{L"仅存储"};

    const PackingInputs packing = PackingInputsOf(inputs);

    EXPECT_EQ(packing.programFolder.units, L"C:\\工具\\packer");
    EXPECT_EQ(packing.dataDir.units, L"C:\\工具\\packer\\data\\");
    EXPECT_EQ(packing.archiver.path.units, L"C:\\工具\\packer\\data\\Rar.exe");
    EXPECT_EQ(packing.archiver.source, ArchiverSource::DataFolder);
    EXPECT_EQ(packing.settings.nameFormat.units, L"{名称}（仅存储）");
    EXPECT_EQ(packing.logicalProcessors, 0) << "counted by the run's packer, once it holds its turn";
}

}  // namespace
