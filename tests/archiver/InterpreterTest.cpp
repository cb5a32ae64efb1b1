#include <gtest/gtest.h>

#include "archiver/Interpreter.h"
#include "archiver/RunConsoleCommand.h"
#include "support/FileBytes.h"
#include "TestChild.h"

namespace {

// Wine, like every Windows the program runs on, is of the NT family; an answer of 2 here
// would send every command to command.com.
TEST(GetPlatformFamily, AnswersNtFamily) { EXPECT_EQ(GetPlatformFamily(), 3); }

struct FamilyCase {
    std::int32_t family;
    const wchar_t* prefix;
    const char* output;  // what the test child's fill:3 gives through that prefix
};

void PrintTo(const FamilyCase& c, std::ostream* out) { *out << "family " << c.family; }

class InterpreterForFamily : public ::testing::TestWithParam<FamilyCase> {};

// There is no command.com on an x64 system (nor under Wine), so the older families show
// the runner's start failure: nothing runs and the empty text comes back.
TEST_P(InterpreterForFamily, PrefixAndRun) {
    const auto& c = GetParam();
    EXPECT_EQ(InterpreterPrefix(c.family).units, c.prefix);
    int calls = 0;
    std::string seen;
    const auto record = [&](const Bytes& chunk) {
        ++calls;
        seen += StringOf(chunk);
        return 0;
    };
    const ConsoleRunnerSettings settings{.platformFamily = c.family};
    const std::string output = StringOf(RunConsoleCommandWith(settings, TestChild({L"fill:3"}), record, 1).output);
    EXPECT_EQ(output, c.output);
    EXPECT_EQ(seen, output);
    if (output.empty()) {
        EXPECT_EQ(calls, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Families, InterpreterForFamily,
    ::testing::Values(FamilyCase{0, L"command.com /c ", ""}, FamilyCase{1, L"command.com /c ", ""},
                      FamilyCase{2, L"command.com /c ", ""}, FamilyCase{3, L"cmd.exe /d /e:on /v:off /c ", "abc"}),
    [](const auto& info) { return "Family" + std::to_string(info.param.family); });

}  // namespace
