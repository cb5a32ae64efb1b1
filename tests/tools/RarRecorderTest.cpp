// The recorder, copied as Rar.exe and started through a real process start, records what
// the archiver would have received.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RarLineCases.h"
#include "support/Files.h"
#include "support/Gbk.h"
#include "support/Process.h"
#include "support/Recorded.h"
#include "support/TempFolder.h"

namespace {

class RecordedArguments : public ::testing::TestWithParam<RarLineCase> {};

TEST_P(RecordedArguments, AreTheArgumentsRarExeWouldSee) {
    const auto& c = GetParam();
    TempFolder temp;
    ASSERT_TRUE(PlaceRecorder(temp.Path()));
    const std::wstring line = L"\"" + WideOfGbk(temp / Text("Rar.exe")) + L"\" " + c.arguments;

    ASSERT_EQ(RunAndWaitWide(line, WideOfGbk(temp.Path())), 0);

    EXPECT_EQ(ReadRecordedArgs(temp.Path()), c.expected);
    EXPECT_EQ(ReadRecordedCommandLine(temp.Path()), line);
}

INSTANTIATE_TEST_SUITE_P(RarLines, RecordedArguments, ::testing::ValuesIn(RarLineCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// What a test reads must come from the recorder it placed: a run of another copy, in
// another folder and with another current folder, leaves this one's folder empty.
TEST(Recorder, RecordsBesideItselfOnly) {
    TempFolder temp;
    const Text placed = temp / Text("placed");
    const Text ran = temp / Text("ran");
    ASSERT_TRUE(MakeFolder(placed));
    ASSERT_TRUE(MakeFolder(ran));
    ASSERT_TRUE(PlaceRecorder(placed));
    ASSERT_TRUE(PlaceRecorder(ran));

    ASSERT_EQ(RunAndWaitWide(L"\"" + WideOfGbk(ran + Text("\\Rar.exe")) + L"\" a x.rar", WideOfGbk(placed)), 0);

    EXPECT_EQ(ReadRecordedArgs(placed), std::nullopt);
    EXPECT_EQ(ReadRecordedCommandLine(placed), std::nullopt);
    EXPECT_EQ(ReadRecordedArgs(ran), (std::vector<std::wstring>{L"a", L"x.rar"}));
}

// Told to, the recorder leaves volumes where the archiver would, numbered as it numbers them,
// and ends with the code it was given.
struct VolumesCase {
    const char* name;
    int count;
    std::vector<std::string> volumes;
};
void PrintTo(const VolumesCase& c, std::ostream* out) { *out << c.name; }

class RecorderVolumes : public ::testing::TestWithParam<VolumesCase> {};

TEST_P(RecorderVolumes, AreWrittenBesideTheArchiveItWasGiven) {
    TempFolder temp;
    const Text out = temp / Text("out");
    ASSERT_TRUE(MakeFolder(out));
    ASSERT_TRUE(PlaceRecorder(temp.Path()));
    ASSERT_TRUE(WriteWholeFile(temp / Text("recorder-exit.txt"), "2\nvolumes " + std::to_string(GetParam().count) + "\n"));
    const std::wstring line =
        L"\"" + WideOfGbk(temp / Text("Rar.exe")) + L"\" a -v1k \"" + WideOfGbk(out) + L"\\x.rar\" item";

    ASSERT_EQ(RunAndWaitWide(line, WideOfGbk(temp.Path())), 2);

    std::string expected;
    for (const std::string& volume : GetParam().volumes) expected += (expected.empty() ? "" : "|") + volume;
    EXPECT_EQ(ListFolder(out), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Counts, RecorderVolumes,
    ::testing::Values(VolumesCase{"Three", 3, {"x.part1.rar", "x.part2.rar", "x.part3.rar"}},
                      VolumesCase{"TenHaveTwoDigits", 10,
                                  {"x.part01.rar", "x.part02.rar", "x.part03.rar", "x.part04.rar", "x.part05.rar",
                                   "x.part06.rar", "x.part07.rar", "x.part08.rar", "x.part09.rar", "x.part10.rar"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
