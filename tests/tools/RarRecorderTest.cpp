// The recorder, copied as Rar.exe and started through a real process start, records what
// the archiver would have received.
#include <windows.h>

#include <gtest/gtest.h>

#include "RarLineCases.h"
#include "support/Files.h"
#include "support/Gbk.h"
#include "support/Process.h"
#include "support/Recorded.h"
#include "support/TempDir.h"

namespace {

class RecordedArguments : public ::testing::TestWithParam<RarLineCase> {};

TEST_P(RecordedArguments, AreTheArgumentsRarExeWouldSee) {
    const auto& c = GetParam();
    TempDir temp;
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
    TempDir temp;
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

}  // namespace
