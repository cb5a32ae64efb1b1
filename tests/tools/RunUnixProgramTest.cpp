#include "unixrun/RunUnixProgram.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <optional>
#include <string>
#include <thread>

#include "UnixRunChecks.h"
#include "support/Files.h"
#include "support/FileBytes.h"
#include "support/Gbk.h"
#include "support/TempFolder.h"
#include "unixrun/WinePath.h"
#include "win/UniqueHandle.h"

namespace {

constexpr unsigned kTestLimitMs = 30000;

UnixProgramRun Command(std::vector<std::string> command) {
    UnixProgramRun run;
    run.command = std::move(command);
    run.timeoutMs = kTestLimitMs;
    return run;
}

TEST(RunUnixProgram, RunsUnderWine) { EXPECT_TRUE(RunningUnderWine()); }

// The Unix process found is this program, not the Wine server that opens its files.
TEST(RunUnixProgram, KnowsItsOwnUnixProcess) {
    const std::optional<unsigned long> pid = OwnUnixProcessId();
    ASSERT_TRUE(pid);
    const std::optional<std::string> commandLine = ReadProcessFile(*pid, L"cmdline");
    ASSERT_TRUE(commandLine);
    EXPECT_NE(commandLine->find("test_tools.exe"), std::string::npos) << Hex(BytesOf(*commandLine));
}

// Every byte sh treats specially must reach the program as it stands, each argument whole.
TEST(RunUnixProgram, ArgumentsArriveExactly) {
    const std::vector<std::string> arguments = {
        "",  "a b", "it's", "'", "\"q\"", "back\\slash", "$HOME", "`id`", "*", "a\nb", "\t", "-n",
        "\xE6\xB3\xA8\xE9\x87\x8A"};  // 注释
    std::vector<std::string> command = {"/usr/bin/printf", "[%s]\\n"};
    command.insert(command.end(), arguments.begin(), arguments.end());
    std::string expected;
    for (const auto& argument : arguments) expected += "[" + argument + "]\n";

    const UnixProgramResult result = RunUnixProgram(Command(command));
    ASSERT_EQ(result.error, "");
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.output, expected);
}

TEST(RunUnixProgram, AnswersExitCodeAndBothOutputStreams) {
    const UnixProgramResult result =
        RunUnixProgram(Command({"/bin/sh", "-c", "echo out; echo err >&2; echo out2; exit 7"}));
    ASSERT_EQ(result.error, "");
    EXPECT_EQ(result.exitCode, 7);
    EXPECT_EQ(result.output, "out\nerr\nout2\n");
}

// The program's relative paths resolve in the folder of the run.
TEST(RunUnixProgram, RunsInTheGivenFolder) {
    TempFolder temp;
    const WideText folder = temp / L"有 空格";
    ASSERT_TRUE(MakeFolder(folder));
    UnixProgramRun run = Command({"/bin/sh", "-c", "echo made >made.txt"});
    run.folder = folder.units;
    ASSERT_EQ(RunUnixProgram(run).error, "");
    EXPECT_EQ(ReadWholeFile(folder / L"made.txt"), BytesOf("made\n"));
}

TEST(RunUnixProgram, RunsInTheCurrentFolderByDefault) {
    TempFolder temp;
    wchar_t previous[MAX_PATH];
    GetCurrentDirectoryW(MAX_PATH, previous);
    ASSERT_TRUE(SetCurrentDirectoryW(temp.Path().CStr()));
    const UnixProgramResult result = RunUnixProgram(Command({"/bin/sh", "-c", "echo made >made.txt"}));
    SetCurrentDirectoryW(previous);
    ASSERT_EQ(result.error, "");
    EXPECT_EQ(ReadWholeFile(temp / L"made.txt"), BytesOf("made\n"));
}

TEST(RunUnixProgram, CopiesOutputToAHandleInsteadOfKeepingIt) {
    TempFolder temp;
    const WideText file = temp / L"out.txt";
    std::string expected;
    for (int i = 1; i <= 50000; ++i) expected += std::to_string(i) + "\n";
    {
        const UniqueFileHandle sink(CreateFileW(file.CStr(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr));
        ASSERT_TRUE(sink);
        UnixProgramRun run = Command({"/usr/bin/seq", "1", "50000"});
        run.outputTo = sink.get();
        const UnixProgramResult result = RunUnixProgram(run);
        ASSERT_EQ(result.error, "");
        EXPECT_EQ(result.output, "");
    }
    EXPECT_EQ(ReadWholeFile(file), BytesOf(expected));
}

// The run's temporary folder is named after this process; none may stay behind.
TEST(RunUnixProgram, LeavesNoTemporaryFiles) {
    ASSERT_EQ(RunUnixProgram(Command({"/bin/true"})).error, "");
    ASSERT_EQ(RunUnixProgram(Command({"/bin/false"})).exitCode, 1);
    const std::wstring left = RunFolderLeftBy(GetCurrentProcessId());
    EXPECT_EQ(left, L"") << "left behind: " << Utf8Of(left);
}

// Bytes from a pipe until there are at least `atLeast` of them or the writer has gone.
std::string ReadFromPipe(HANDLE pipe, std::size_t atLeast = std::string::npos) {
    std::string bytes;
    char block[4096];
    DWORD got = 0;
    while (bytes.size() < atLeast && ReadFile(pipe, block, sizeof block, &got, nullptr) && got > 0)
        bytes.append(block, got);
    return bytes;
}

// The reader of the output gets it while the program runs: the program goes past its first
// line only once the test has read that line. Then output written in many pieces over many
// rounds of copying, and progress as the archiver shows it, arrive byte for byte.
TEST(RunUnixProgram, PassesOutputOnWhileTheProgramRuns) {
    TempFolder temp;
    UniqueHandle readEnd, writeEnd;
    ASSERT_TRUE(CreatePipe(readEnd.put(), writeEnd.put(), nullptr, 0));
    UnixProgramRun run = Command(
        {"/bin/sh", "-c",
         "echo first; i=0; while [ ! -e go ] && [ $i -lt 1000 ]; do sleep 0.01; i=$((i + 1)); done; "
         "for i in $(seq 1 40); do seq $i 3000; sleep 0.01; done; printf '\\b\\b\\b\\b 42%%\\b\\b\\b\\b100%%\\0end'"});
    run.folder = temp.Path().units;
    run.outputTo = writeEnd.get();
    std::string expected = "first\n";
    for (int i = 1; i <= 40; ++i)
        for (int n = i; n <= 3000; ++n) expected += std::to_string(n) + "\n";
    const char progress[] = "\b\b\b\b 42%\b\b\b\b100%\0end";
    expected += std::string(progress, sizeof progress - 1);

    std::atomic<bool> ended = false;
    UnixProgramResult result;
    std::thread runner([&] {
        result = RunUnixProgram(run);
        ended = true;
        writeEnd.reset();  // the reader's end of file
    });
    const std::string first = ReadFromPipe(readEnd.get(), 6);
    const bool endedBeforeFirstLine = ended;
    const bool released = WriteWholeFile(temp / L"go", Bytes());
    const std::string rest = ReadFromPipe(readEnd.get());
    runner.join();

    ASSERT_TRUE(released);
    EXPECT_EQ(first, "first\n");
    EXPECT_FALSE(endedBeforeFirstLine);
    ASSERT_EQ(result.error, "");
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.output, "");
    const std::string all = first + rest;
    EXPECT_EQ(all.size(), expected.size());
    const auto differs = std::mismatch(all.begin(), all.end(), expected.begin(), expected.end()).first;
    EXPECT_TRUE(all == expected) << "the output differs from byte " << differs - all.begin();
}

// A caller that is ended, as the program ends the archiver's whole process tree when the
// user cancels, takes the Unix program with it; the run folder it can no longer remove
// goes too.
TEST(RunUnixProgram, EndsTheProgramWithItsCaller) {
    TempFolder temp;
    const std::optional<StartedChild> child =
        StartChild(L"\"" + UnixRunChildPath().units +
                       L"\" /bin/sh -c \"echo $$ >pid.part && mv pid.part pid && exec sleep 60\"",
                   temp.Path().units);
    ASSERT_TRUE(child);
    const DWORD caller = child->process.processId;
    ASSERT_TRUE(WaitUntil([&] { return PathExists(temp / L"pid"); }));
    const unsigned long program = std::stoul(StringOf(ReadWholeFile(temp / L"pid").value_or(BytesOf("0"))));
    ASSERT_FALSE(UnixProcessEnded(program));
    ASSERT_NE(RunFolderLeftBy(caller), L"");

    ASSERT_TRUE(TerminateProcess(child->process.process.get(), 1));
    EXPECT_TRUE(WaitUntil([&] { return UnixProcessEnded(program); })) << "Unix process " << program;
    EXPECT_TRUE(WaitUntil([&] { return RunFolderLeftBy(caller).empty(); }));
}

TEST(RunUnixProgram, ReportsAProgramThatOutlivesTheLimit) {
    UnixProgramRun run = Command({"/bin/sleep", "2"});
    run.timeoutMs = 100;
    const UnixProgramResult result = RunUnixProgram(run);
    EXPECT_NE(result.error.find("did not end within 100 ms"), std::string::npos) << result.error;
    EXPECT_EQ(result.exitCode, -1);
}

TEST(RunUnixProgram, MissingProgramIsTheShellsExitCode127) {
    const UnixProgramResult result = RunUnixProgram(Command({"/no/such/program"}));
    ASSERT_EQ(result.error, "");
    EXPECT_EQ(result.exitCode, 127);
}

}  // namespace
