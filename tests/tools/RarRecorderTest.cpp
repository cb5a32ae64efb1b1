// The recorder, copied as Rar.exe and started through a real process start, records what
// the archiver would have received.
#include <windows.h>

#include <gtest/gtest.h>

#include "RarLineCases.h"
#include "support/Process.h"
#include "support/Recorded.h"
#include "support/TempDir.h"
#include "text/CodePage.h"

namespace {

std::wstring WideOf(const Text& text) {
    const WideText wide = TextToWide(text);
    return wide.Empty() ? std::wstring() : std::wstring(wide.Data());
}

class RecordedArguments : public ::testing::TestWithParam<RarLineCase> {};

TEST_P(RecordedArguments, AreTheArgumentsRarExeWouldSee) {
    const auto& c = GetParam();
    TempDir temp;
    ASSERT_TRUE(PlaceRecorder(temp.Path()));
    const std::wstring line = L"\"" + WideOf(temp / Text("Rar.exe")) + L"\" " + c.arguments;

    ASSERT_EQ(RunAndWaitWide(line, WideOf(temp.Path())), 0);

    EXPECT_EQ(ReadRecordedArgs(temp.Path()), c.expected);
    EXPECT_EQ(ReadRecordedCommandLine(temp.Path()), line);
}

INSTANTIATE_TEST_SUITE_P(RarLines, RecordedArguments, ::testing::ValuesIn(RarLineCases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Recorder, NothingIsRecordedBeforeItsFirstRun) {
    TempDir temp;
    ASSERT_TRUE(PlaceRecorder(temp.Path()));
    EXPECT_EQ(ReadRecordedArgs(temp.Path()), std::nullopt);
    EXPECT_EQ(ReadRecordedCommandLine(temp.Path()), std::nullopt);
}

}  // namespace
