#include <windows.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "archiver/RunArchiver.h"
#include "archiver/RunConsoleCommand.h"
#include "archiver/Interpreter.h"
#include "win/PumpMessages.h"
#include "support/FileBytes.h"
#include "TestChild.h"
#include "support/Process.h"
#include "win/UniqueHandle.h"

namespace {

// What the item packing asks of the runner (RunArchiver, unwatched): nothing gathered, and
// the command ends with this process.
const ConsoleRunnerSettings kToEnd{.platformFamily = GetPlatformFamily(), .gather = false, .endWithCaller = true};

using Sizes = std::vector<std::size_t>;

// A handler that looks at nothing: the answer 0 keeps the runner reading until the command
// has finished.
std::int32_t ReadToTheEnd(const Bytes&) { return 0; }

// The sizes of the chunks the handler saw. When every writer has ended before the peek
// that follows the last read, the peek fails and leaves that read's count, so one more
// read takes nothing and an empty chunk goes to the handler; whether that happens is a
// matter of timing, so one final empty chunk is left out.
Sizes SizesBeforeFinalEmptyChunk(const std::vector<std::string>& chunks) {
    Sizes sizes;
    for (const auto& chunk : chunks) sizes.push_back(chunk.size());
    if (!sizes.empty() && sizes.back() == 0) sizes.pop_back();
    return sizes;
}

// Ends a test child that a test left running; false when it had already ended.
bool EndChildStillRunning(DWORD pid) {
    const DWORD access = PROCESS_QUERY_LIMITED_INFORMATION | PROCESS_TERMINATE | SYNCHRONIZE;
    UniqueHandle child(OpenProcess(access, FALSE, pid));
    if (!child) return false;
    DWORD exitCode = 0;
    GetExitCodeProcess(child.get(), &exitCode);
    // An ended child's id may already name another process, which is none of the test's.
    if (exitCode != STILL_ACTIVE) return false;
    TerminateProcess(child.get(), 1);
    WaitForSingleObject(child.get(), 10000);
    return true;
}

double OwnProcessorSeconds() {  // user + kernel; FILETIME counts 100 ns
    FILETIME creation, exit, kernel, user;
    GetProcessTimes(GetCurrentProcess(), &creation, &exit, &kernel, &user);
    const auto seconds = [](const FILETIME& time) {
        return static_cast<double>((static_cast<unsigned long long>(time.dwHighDateTime) << 32) |
                                   time.dwLowDateTime) / 1e7;
    };
    return seconds(kernel) + seconds(user);
}

struct OutputCase {
    const char* name;
    std::vector<const wchar_t*> args;  // for the test child
    std::string expected;           // the gathered output
    // The chunks the handler sees, in order; not checked where timing decides them.
    std::optional<Sizes> chunkSizes;
    std::size_t stopAt = 0;  // the handler answers 1 for this chunk (counted from 1)
};

void PrintTo(const OutputCase& c, std::ostream* out) { *out << c.name; }

class RunConsoleCommandOutput : public ::testing::TestWithParam<OutputCase> {};

TEST_P(RunConsoleCommandOutput, HandsChunksOverInOrderAndGathersThem) {
    const auto& c = GetParam();
    std::vector<std::string> chunks;
    const Bytes output = RunConsoleCommand(TestChild(c.args), [&](const Bytes& chunk) {
        chunks.push_back(StringOf(chunk));
        return chunks.size() == c.stopAt ? 1 : 0;
    }, 1);

    EXPECT_EQ(StringOf(output), c.expected);
    // Every gathered byte went through the handler first, and a refused chunk is left out.
    std::string accepted;
    for (std::size_t i = 0; i < chunks.size() && i + 1 != c.stopAt; ++i) accepted += chunks[i];
    EXPECT_EQ(accepted, c.expected);
    if (c.chunkSizes) {
        EXPECT_EQ(SizesBeforeFinalEmptyChunk(chunks), *c.chunkSizes);
    }
}

// A write and a sleep after it longer than the runner's pause make one block of the pipe:
// the runner reads it whole, in a read of its own. Chunks are cut from each block at every
// 1,023 bytes, whatever the block's size, so the handler sees the same chunks however the
// pipe was read.
INSTANTIATE_TEST_SUITE_P(
    Cases, RunConsoleCommandOutput,
    ::testing::Values(
        OutputCase{"NoOutput", {}, "", Sizes{}},
        OutputCase{"SeveralChunks", {L"fill:2500"}, FillPattern(2500), Sizes{1023, 1023, 454}},
        // A block of 64 whole chunks and more is handed on chunk by chunk; the rest of the
        // output waits in the pipe for the next read.
        OutputCase{"MoreThanOneReadTakes", {L"fill:70000"}, FillPattern(70000),
                   [] {
                       Sizes sizes(68, 1023);
                       sizes.push_back(436);
                       return sizes;
                   }()},
        // Each block's last chunk is short; the next block starts a chunk of its own.
        OutputCase{"BlocksEndingMidChunk", {L"fill:1500", L"sleep:600", L"fill:1500", L"sleep:600", L"fill:7"},
                   FillPattern(1500) + FillPattern(1500) + FillPattern(7), Sizes{1023, 477, 1023, 477, 7}},
        // The zero byte cuts its chunk short; the next chunk starts where the 1,023 bytes end,
        // so the bytes between are lost.
        OutputCase{"ZeroByteEndsItsChunk", {L"fill:5", L"hex:00", L"fill:1030"},
                   "abcde" + FillPattern(1030).substr(1017), Sizes{5, 13}},
        OutputCase{"ZeroByteInALaterChunkOfABlock", {L"fill:1030", L"hex:00", L"fill:1030"},
                   FillPattern(1030) + FillPattern(1030).substr(1015), Sizes{1023, 7, 15}},
        // A chunk that starts with a zero byte is handed on empty.
        OutputCase{"ZeroByteStartsAChunk", {L"fill:1023", L"hex:00", L"fill:1100"},
                   FillPattern(1023) + FillPattern(1100).substr(1022), Sizes{1023, 0, 78}},
        // The zero byte is the block's last: the next block is whole.
        OutputCase{"BlockEndingOnAZeroByte", {L"fill:5", L"hex:00", L"sleep:600", L"fill:10"},
                   "abcde" + FillPattern(10), Sizes{5, 10}},
        // 注 (GBK D7 A2) with its lead byte last in the first chunk.
        OutputCase{"DoubleByteCharacterAcrossChunks", {L"fill:1022", L"hex:D7A2"},
                   FillPattern(1022) + "\xD7\xA2", Sizes{1023, 1}},
        // 错 (GBK B4 ED) across the second chunk border of a block, with more after it.
        OutputCase{"DoubleByteCharacterAcrossChunksInsideABlock", {L"fill:2045", L"hex:B4ED", L"fill:100"},
                   FillPattern(2045) + "\xB4\xED" + FillPattern(100), Sizes{1023, 1023, 101}},
        // 误 (GBK CE F3) with its lead byte last in a block: the handler sees it split as the
        // pipe was read, and the gathered output is whole.
        OutputCase{"DoubleByteCharacterAcrossBlocks", {L"fill:700", L"hex:CE", L"sleep:600", L"hex:F3", L"fill:3"},
                   FillPattern(700) + "\xCE\xF3" + FillPattern(3), Sizes{701, 4}},
        // 错误 (GBK B4 ED CE F3) on standard error.
        OutputCase{"StandardError", {L"to:err", L"hex:B4EDCEF3"}, "\xB4\xED\xCE\xF3", Sizes{4}},
        // Idle cycles while the command still runs must not end the reading.
        OutputCase{"OutputAfterPause", {L"fill:3", L"sleep:700", L"to:err", L"fill:4"}, "abcabcd", std::nullopt},
        OutputCase{"HandlerStopsAtSecondChunk", {L"fill:2500"}, FillPattern(1023), Sizes{1023, 1023}, 2}),
    [](const auto& info) { return std::string(info.param.name); });

// The runner must give up the pipe as soon as the handler says so, not when the command
// ends: the child is asked for its process id and still has 20 s to sleep.
TEST(RunConsoleCommand, HandlerThatStopsReturnsWhileTheCommandStillRuns) {
    std::vector<Bytes> chunks;
    const auto stop = [&](const Bytes& chunk) {
        chunks.push_back(chunk);
        return 1;
    };
    const Bytes output = RunConsoleCommand(TestChild({L"pid", L"sleep:20000", L"fill:10"}), stop, 1);

    EXPECT_TRUE(output.Empty());
    ASSERT_EQ(chunks.size(), 1u);
    const DWORD pid = std::strtoul(StringOf(chunks[0]).c_str(), nullptr, 10);
    const DWORD access = PROCESS_QUERY_LIMITED_INFORMATION | PROCESS_TERMINATE | SYNCHRONIZE;
    UniqueHandle child(OpenProcess(access, FALSE, pid));
    ASSERT_TRUE(child) << "child " << pid << " has already ended";
    DWORD exitCode = 0;
    GetExitCodeProcess(child.get(), &exitCode);
    EXPECT_EQ(exitCode, STILL_ACTIVE);
    TerminateProcess(child.get(), 1);
    WaitForSingleObject(child.get(), 10000);
}

// A stop that ends the command ends the programs the interpreter started as well, and
// the runner returns only once they are gone.
TEST(RunConsoleCommand, StopThatEndsTheCommandEndsTheProgramsItStarted) {
    ConsoleRunnerSettings settings{.platformFamily = GetPlatformFamily()};
    settings.endOnStop = true;
    // Opened while the child runs: once it has ended, its id may already name another process.
    UniqueHandle child;
    const ConsoleRun run = RunConsoleCommandWith(settings, TestChild({L"pid", L"sleep:20000", L"fill:10"}),
                                                 [&](const Bytes& chunk) {
                                                     const DWORD pid = std::strtoul(StringOf(chunk).c_str(), nullptr, 10);
                                                     child.reset(OpenProcess(SYNCHRONIZE | PROCESS_TERMINATE, FALSE, pid));
                                                     return 1;
                                                 },
                                                 1);
    EXPECT_TRUE(run.stopped);
    EXPECT_EQ(run.exitCode, std::nullopt);
    ASSERT_TRUE(child) << "the child's id did not name a running process";
    if (WaitForSingleObject(child.get(), 0) != WAIT_OBJECT_0) {
        TerminateProcess(child.get(), 1);
        ADD_FAILURE() << "the child still runs";
    }
}

TEST(RunConsoleCommand, WithoutHandlerGathersEverything) {
    EXPECT_EQ(StringOf(RunConsoleCommand(TestChild({L"fill:2500"}), ChunkHandler(), 0)), FillPattern(2500));
    int calls = 0;
    const auto refuse = [&](const Bytes&) { ++calls; return 1; };
    EXPECT_EQ(StringOf(RunConsoleCommand(TestChild({L"fill:2500"}), refuse, 0)), FillPattern(2500));
    EXPECT_EQ(calls, 0);
}

TEST(RunConsoleCommand, HandlerThatReadsToTheEndGetsEveryChunk) {
    const WideText command = TestChild({L"fill:2500", L"sleep:300", L"fill:10"});
    EXPECT_EQ(StringOf(RunConsoleCommand(command, ReadToTheEnd, 1)), FillPattern(2500) + FillPattern(10));
}

// The last output of a command that ends right after writing it can reach the pipe after
// a peek found it empty; it must still be gathered. The race is narrow, so it is run often.
TEST(RunConsoleCommand, OutputWrittenRightBeforeTheEndIsGathered) {
    const WideText child = BuildPath(L"tools\\testchild\\testchild.exe");
    for (int run = 0; run < 40; ++run) {
        ASSERT_EQ(StringOf(RunConsoleCommand(child + WideText{L" fill:10"}, ReadToTheEnd, 1)), FillPattern(10))
            << "run " << run;
    }
}

// The wait must include the pipe: output after a quiet spell is taken when it arrives,
// not when the command ends (20 s later here). The bound is far above the 3 s the child
// is quiet and far below its 23 s.
TEST(RunConsoleCommand, OutputAfterALongQuietSpellIsTakenWhenItArrives) {
    std::vector<Bytes> chunks;
    const ULONGLONG start = GetTickCount64();
    ULONGLONG seenAfterMs = 0;
    RunConsoleCommand(TestChild({L"sleep:3000", L"pid", L"sleep:20000"}), [&](const Bytes& chunk) {
        chunks.push_back(chunk);
        seenAfterMs = GetTickCount64() - start;
        return 1;
    }, 1);
    const ULONGLONG returnedAfterMs = GetTickCount64() - start;

    ASSERT_EQ(chunks.size(), 1u);
    EXPECT_GE(seenAfterMs, 2900u) << "the chunk came before the child wrote it";
    EXPECT_LT(returnedAfterMs, 10000u);
    EXPECT_TRUE(EndChildStillRunning(std::strtoul(StringOf(chunks[0]).c_str(), nullptr, 10)))
        << "the runner waited for the child's end";
}

// "start /b" leaves a program running after the interpreter has ended, and it holds the
// pipe's write end, so the pipe does not break: the interpreter's end is what ends the
// run. The program writes its id first, through the pipe: it did inherit the write end.
// It runs on after the run, also when the run would have ended it with its caller.
class RunConsoleCommandLeftRunning : public ::testing::TestWithParam<bool> {};

TEST_P(RunConsoleCommandLeftRunning, EndsWithTheInterpreterWhileAProgramItStartedHoldsThePipe) {
    const std::wstring child = BuildPath(L"tools\\testchild\\testchild.exe").units;
    const WideText command{L"start /b " + child + L" pid sleep:20000 & " + child + L" sleep:1000 fill:3"};
    ConsoleRunnerSettings settings{.platformFamily = GetPlatformFamily()};
    settings.endWithCaller = GetParam();
    const ULONGLONG start = GetTickCount64();
    const ConsoleRun run = RunConsoleCommandWith(settings, command, ReadToTheEnd, 1);
    const ULONGLONG returnedAfterMs = GetTickCount64() - start;

    const std::string output = StringOf(run.output);
    const std::size_t lineEnd = output.find('\n');
    ASSERT_NE(lineEnd, std::string::npos) << output;
    EXPECT_TRUE(EndChildStillRunning(std::strtoul(output.c_str(), nullptr, 10)));
    EXPECT_EQ(output.substr(lineEnd + 1), "abc");
    EXPECT_EQ(run.exitCode, 0u);
    EXPECT_LT(returnedAfterMs, 10000u);
}

INSTANTIATE_TEST_SUITE_P(Runs, RunConsoleCommandLeftRunning, ::testing::Values(false, true),
                         [](const auto& info) { return std::string(info.param ? "EndingWithCaller" : "Plain"); });

// A run with endWithCaller ends with the process that makes it, however that process ends:
// here by TerminateProcess, as Task Manager ends a program. Without it the programs the
// command started run on. The caller passes the command's output on, so the test child's
// id comes through it.
struct CallerEndCase {
    const char* name;
    const wchar_t* mode;  // runnercaller's first argument
    bool childEnds;
};
void PrintTo(const CallerEndCase& c, std::ostream* out) { *out << c.name; }

class RunConsoleCommandCallerEnd : public ::testing::TestWithParam<CallerEndCase> {};

TEST_P(RunConsoleCommandCallerEnd, CommandEndsWithItsCallerOnlyWhenAsked) {
    const CallerEndCase& c = GetParam();
    UniqueHandle output, writeEnd;
    SECURITY_ATTRIBUTES inheritable{sizeof inheritable, nullptr, TRUE};
    ASSERT_TRUE(CreatePipe(output.put(), writeEnd.put(), &inheritable, 0));
    // Only the write end goes to the caller: an inherited read end would keep the pipe open.
    SetHandleInformation(output.get(), HANDLE_FLAG_INHERIT, 0);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    startup.hStdOutput = writeEnd.get();
    startup.hStdError = writeEnd.get();
    std::wstring line = BuildPath(L"tests\\archiver\\runnercaller.exe").units + L" " + c.mode + L" " +
                        TestChild({L"pid", L"sleep:20000"}).units;
    PROCESS_INFORMATION info{};
    ASSERT_TRUE(CreateProcessW(nullptr, line.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup, &info))
        << "error " << GetLastError();
    UniqueProcessInformation caller;
    caller.Adopt(info);
    writeEnd.reset();

    std::string firstLine;
    char byte = 0;
    DWORD got = 0;
    while (firstLine.find('\n') == std::string::npos && ReadFile(output.get(), &byte, 1, &got, nullptr) && got == 1)
        firstLine += byte;
    // Opened while the child surely runs: it has just written its id and sleeps 20 s.
    UniqueHandle child(OpenProcess(SYNCHRONIZE | PROCESS_TERMINATE | PROCESS_QUERY_LIMITED_INFORMATION, FALSE,
                                   std::strtoul(firstLine.c_str(), nullptr, 10)));
    ASSERT_TRUE(child) << "no child's id came through the caller: " << firstLine;
    DWORD exitCode = 0;
    GetExitCodeProcess(child.get(), &exitCode);
    ASSERT_EQ(exitCode, STILL_ACTIVE);

    ASSERT_TRUE(TerminateProcess(caller.process.get(), 1));
    ASSERT_EQ(WaitForSingleObject(caller.process.get(), 10000), WAIT_OBJECT_0);
    const bool ended = WaitForSingleObject(child.get(), c.childEnds ? 10000 : 2000) == WAIT_OBJECT_0;
    EXPECT_EQ(ended, c.childEnds);
    if (!ended) {
        TerminateProcess(child.get(), 1);
        WaitForSingleObject(child.get(), 10000);
    }
}

INSTANTIATE_TEST_SUITE_P(Callers, RunConsoleCommandCallerEnd,
                         ::testing::Values(CallerEndCase{"EndingWithCaller", L"ends", true},
                                           CallerEndCase{"Plain", L"stays", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// After a read that emptied the pipe the runner pauses before the next one, so a command
// that writes a line every few milliseconds is read a block of lines at a time, not a line
// at a time (which takes as many wake-ups as lines).
TEST(RunConsoleCommand, LinesWrittenOneByOneAreReadInBlocks) {
    std::vector<std::string> chunks;
    const Bytes output = RunConsoleCommand(TestChild({L"lines:40:100:5"}), [&](const Bytes& chunk) {
        chunks.push_back(StringOf(chunk));
        return 0;
    }, 1);

    EXPECT_EQ(StringOf(output), LinePattern(40, 100));
    EXPECT_LE(chunks.size(), 20u);
    for (const auto& chunk : chunks) EXPECT_LE(chunk.size(), 1023u);
}

// Whether the output is kept; the handler sees all of it either way. The item packing
// (RunArchiver) never keeps it, and a command that writes a line per file
// must not make its memory grow with the number of files.
struct GatherCase {
    const char* name;
    std::function<Bytes(const WideText& command, const ChunkHandler& handler)> run;
    bool keeps;
};
void PrintTo(const GatherCase& c, std::ostream* out) { *out << c.name; }

class RunConsoleCommandGathering : public ::testing::TestWithParam<GatherCase> {};

TEST_P(RunConsoleCommandGathering, HandlerSeesEverythingAndOnlyAGatheringRunKeepsIt) {
    const GatherCase& c = GetParam();
    std::string seen;
    const Bytes output = c.run(TestChild({L"lines:30:100:0", L"fill:2500"}), [&](const Bytes& chunk) {
        seen += StringOf(chunk);
        return 0;
    });
    const std::string written = LinePattern(30, 100) + FillPattern(2500);
    EXPECT_EQ(seen, written);
    EXPECT_EQ(StringOf(output), c.keeps ? written : "");
}

INSTANTIATE_TEST_SUITE_P(
    Runs, RunConsoleCommandGathering,
    ::testing::Values(
        GatherCase{"RunConsoleCommand",
                   [](const WideText& command, const ChunkHandler& handler) {
                       return RunConsoleCommand(command, handler, 1);
                   },
                   true},
        GatherCase{"Gathering",
                   [](const WideText& command, const ChunkHandler& handler) {
                       return RunConsoleCommandWith({.platformFamily = GetPlatformFamily(), .gather = true},
                                                    command, handler, 1).output;
                   },
                   true},
        GatherCase{"NotGathering",
                   [](const WideText& command, const ChunkHandler& handler) {
                       return RunConsoleCommandWith({.platformFamily = GetPlatformFamily(), .gather = false},
                                                    command, handler, 1).output;
                   },
                   false},
        GatherCase{"ToEnd",
                   [](const WideText& command, const ChunkHandler& handler) {
                       return RunConsoleCommandWith(kToEnd, command, handler, 1).output;
                   },
                   false}),
    [](const auto& info) { return std::string(info.param.name); });

// 259 is also what Windows answers for "still running"; a command that ends with it must
// not keep the runner waiting for ever.
TEST(RunConsoleCommand, CommandEndingWithCode259Returns) {
    EXPECT_EQ(StringOf(RunConsoleCommand(TestChild({L"fill:5"}) + WideText{L" & exit 259"}, ReadToTheEnd, 1)),
              FillPattern(5));
}

// The packing step publishes an archive only on the archiver's own success, so the code
// cmd.exe hands over must come back unchanged, large values and 259 included.
struct ExitCase {
    const char* name;
    WideText command;
    std::optional<std::uint32_t> exitCode;
};
void PrintTo(const ExitCase& c, std::ostream* out) { *out << c.name; }

class RunConsoleCommandExit : public ::testing::TestWithParam<ExitCase> {};

TEST_P(RunConsoleCommandExit, TellsTheCommandsExitCode) {
    const ExitCase& c = GetParam();
    EXPECT_EQ(RunConsoleCommandWith(kToEnd, c.command, ReadToTheEnd, 1).exitCode, c.exitCode);
    EXPECT_EQ(RunArchiver(c.command).exitCode, c.exitCode);
}

INSTANTIATE_TEST_SUITE_P(
    Codes, RunConsoleCommandExit,
    ::testing::Values(ExitCase{"Success", TestChild({L"fill:3"}), 0u},
                      ExitCase{"Warning", TestChild({L"fill:3", L"exit:1"}), 1u},
                      ExitCase{"FatalAfterOutput", TestChild({L"fill:2000", L"exit:2"}), 2u},
                      ExitCase{"StillActiveValue", TestChild({L"fill:3"}) + WideText{L" & exit 259"}, 259u},
                      ExitCase{"InterpreterCannotFindCommand", WideText{L"no_such_program_4711"}, 9009u},
                      ExitCase{"NothingToRun", WideText(), std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

// A handler that stops the reading leaves the command running: its end is not known.
TEST(RunConsoleCommandExit, UnknownWhenTheHandlerStops) {
    const ConsoleRun run = RunConsoleCommandWith(kToEnd, TestChild({L"fill:10", L"sleep:300", L"exit:0"}),
                                                 [](const Bytes&) { return 1; }, 1);
    EXPECT_EQ(run.exitCode, std::nullopt);
}

// There is no command.com under Wine (nor on any x64 system): nothing starts, and the
// runner answers at once without an exit code and without calling the handler.
TEST(RunConsoleCommandExit, UnknownWhenTheInterpreterCannotStart) {
    int calls = 0;
    const ConsoleRun run = RunConsoleCommandWith({.platformFamily = 2}, TestChild({L"fill:3"}),
                                                 [&](const Bytes&) { ++calls; return 0; }, 1);
    EXPECT_EQ(run.exitCode, std::nullopt);
    EXPECT_TRUE(run.output.Empty());
    EXPECT_EQ(calls, 0);
}

// The interpreter's own complaint travels through the pipe like any output (the idle
// child keeps the interpreter from ending right after it).
TEST(RunConsoleCommand, UnknownCommandGathersInterpreterMessage) {
    const WideText command = WideText{L"no_such_program_4711 & "} + TestChild({});
    EXPECT_NE(StringOf(RunConsoleCommand(command, ReadToTheEnd, 1)).find("no_such_program_4711"),
              std::string::npos);
}

// A message-only window that logs the mark of every WM_APP it receives.
class MessageLog {
public:
    MessageLog() {
        WNDCLASSW windowClass{};
        windowClass.lpfnWndProc = &Procedure;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.lpszClassName = kClassName;
        RegisterClassW(&windowClass);
        window_ = CreateWindowExW(0, kClassName, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                  windowClass.hInstance, nullptr);
        SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&log_));
    }
    MessageLog(const MessageLog&) = delete;
    MessageLog& operator=(const MessageLog&) = delete;
    ~MessageLog() {
        DestroyWindow(window_);
        UnregisterClassW(kClassName, GetModuleHandleW(nullptr));
    }

    bool Ready() const { return window_ != nullptr; }
    void Post(char mark) { PostMessageW(window_, WM_APP, static_cast<WPARAM>(mark), 0); }
    // Marks something that happened outside the window, in the same order.
    void Note(char mark) { log_ += mark; }
    const std::string& Log() const { return log_; }

private:
    static constexpr const wchar_t* kClassName = L"RunConsoleCommandTestLog";
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        if (message != WM_APP) return DefWindowProcW(window, message, wParam, lParam);
        auto* log = reinterpret_cast<std::string*>(GetWindowLongPtrW(window, GWLP_USERDATA));
        *log += static_cast<char>(wParam);
        return 0;
    }

    HWND window_ = nullptr;
    std::string log_;
};

class RunConsoleCommandMessages : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(messages.Ready()); }
    MessageLog messages;
};

TEST_F(RunConsoleCommandMessages, MessagePostedBeforeTheCallIsDispatchedDuringIt) {
    messages.Post('p');
    RunConsoleCommand(TestChild({L"fill:3"}), ReadToTheEnd, 1);
    EXPECT_EQ(messages.Log(), "p");
}

// A user's request to stop arrives as a message: the run ends on it, though the command
// writes nothing, and has no exit code.
TEST_F(RunConsoleCommandMessages, StopRequestedByAMessageEndsAQuietCommand) {
    ConsoleRunnerSettings settings{.platformFamily = GetPlatformFamily()};
    settings.endOnStop = true;
    settings.stopRequested = [&] { return !messages.Log().empty(); };
    messages.Post('p');
    const ULONGLONG started = GetTickCount64();
    const ConsoleRun run = RunConsoleCommandWith(settings, TestChild({L"sleep:20000"}), ReadToTheEnd, 1);
    EXPECT_LT(GetTickCount64() - started, 15000u) << "the run waited for the command";
    EXPECT_TRUE(run.stopped);
    EXPECT_EQ(run.exitCode, std::nullopt);
}

// Asked to look every so often, the runner asks stopRequested while the command writes
// nothing, at about that pace (a run that watches the disk sees it fill); without, a quiet
// command gives it no reason to ask at all.
TEST(RunConsoleCommandLooks, QuietCommandIsLookedAtEverySoOften) {
    for (const std::uint32_t lookEveryMs : {0u, 100u}) {
        ConsoleRunnerSettings settings{.platformFamily = GetPlatformFamily()};
        unsigned asked = 0;
        settings.stopRequested = [&] { return ++asked, false; };
        settings.lookEveryMs = lookEveryMs;
        const ConsoleRun run = RunConsoleCommandWith(settings, TestChild({L"sleep:1500"}), ReadToTheEnd, 1);
        EXPECT_EQ(run.exitCode, 0u) << lookEveryMs;
        if (lookEveryMs == 0) {
            EXPECT_EQ(asked, 0u);
        } else {
            EXPECT_GE(asked, 8u) << "looked too seldom";
            EXPECT_LE(asked, 20u) << "looked too often";
        }
    }
}

// A look that asks for a stop ends the command as a message's request does.
TEST(RunConsoleCommandLooks, LookThatAsksForAStopEndsTheCommand) {
    ConsoleRunnerSettings settings{.platformFamily = GetPlatformFamily()};
    settings.endOnStop = true;
    settings.lookEveryMs = 100;
    const ULONGLONG started = GetTickCount64();
    settings.stopRequested = [&] { return GetTickCount64() - started > 500; };
    const ConsoleRun run = RunConsoleCommandWith(settings, TestChild({L"sleep:20000"}), ReadToTheEnd, 1);
    EXPECT_LT(GetTickCount64() - started, 15000u) << "the run waited for the command";
    EXPECT_TRUE(run.stopped);
    EXPECT_EQ(run.exitCode, std::nullopt);
}

// Each read's chunks are handed on together, then one pass over the queue follows before
// the next read: the messages the handler posts for a block are dispatched before the next
// block's first chunk. Two blocks of three and two chunks.
TEST_F(RunConsoleCommandMessages, EveryReadEndsWithOnePass) {
    const Bytes output = RunConsoleCommand(TestChild({L"fill:2500", L"sleep:500", L"fill:1500"}), [&](const Bytes&) {
        messages.Note('c');
        messages.Post('m');
        return 0;
    }, 1);
    EXPECT_EQ(StringOf(output), FillPattern(2500) + FillPattern(1500));
    EXPECT_EQ(messages.Log(), "cccmmmccmm");
}

// A command that writes nothing gives the runner no reason to wake but the message itself.
TEST_F(RunConsoleCommandMessages, MessagePostedBeforeAQuietCommandIsDispatchedDuringIt) {
    messages.Post('p');
    RunConsoleCommand(TestChild({L"sleep:300"}), ReadToTheEnd, 1);
    messages.Note('e');
    EXPECT_EQ(messages.Log(), "pe");
}

ULONGLONG timerDispatchedAtMs = 0;
void CALLBACK RecordTimer(HWND, UINT, UINT_PTR id, DWORD) {
    timerDispatchedAtMs = GetTickCount64();
    KillTimer(nullptr, id);
}

// A message that arrives while the command is quiet is dispatched then, not when the
// command ends 3 s later.
TEST_F(RunConsoleCommandMessages, MessageArrivingDuringAQuietSpellIsDispatchedThen) {
    timerDispatchedAtMs = 0;
    const ULONGLONG start = GetTickCount64();
    ASSERT_NE(SetTimer(nullptr, 0, 500, &RecordTimer), 0u);
    RunConsoleCommand(TestChild({L"sleep:3000"}), ReadToTheEnd, 1);
    ASSERT_NE(timerDispatchedAtMs, 0u) << "the timer's message was not dispatched";
    EXPECT_LT(timerDispatchedAtMs - start, 2000u);
}

// PumpMessages leaves a WM_QUIT queued for the caller's own loop. A wait that woke for any
// message in the queue, not only for new ones, would return at once again and again while
// the command runs, keeping a processor busy. (Measured under Wine, child quiet for 2 s: 0.01 s
// of processor time; with MWMO_INPUTAVAILABLE, which wakes for any queued input, 1.02 s.)
TEST_F(RunConsoleCommandMessages, QuitLeftQueuedDoesNotKeepTheWaitAwake) {
    PostQuitMessage(0);
    const double before = OwnProcessorSeconds();
    RunConsoleCommand(TestChild({L"sleep:2000"}), ReadToTheEnd, 1);
    EXPECT_LT(OwnProcessorSeconds() - before, 0.5);
    MSG message;
    EXPECT_TRUE(PeekMessageW(&message, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) << "WM_QUIT was taken";
}

TEST_F(RunConsoleCommandMessages, EmptyCommandStartsNothingAndRunsNoCycle) {
    messages.Post('p');
    int calls = 0;
    const auto count = [&](const Bytes&) { ++calls; return 0; };
    EXPECT_TRUE(RunConsoleCommand(WideText(), count, 1).Empty());
    EXPECT_TRUE(RunConsoleCommand(WideText{L""}, count, 1).Empty());
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(messages.Log(), "");
    PumpMessages();
    EXPECT_EQ(messages.Log(), "p");  // the message was there to be dispatched
}

}  // namespace
