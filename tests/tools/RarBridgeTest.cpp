// The bridge written out as Rar.exe, run as the program runs it, against the real Linux
// archiver; unrar checks what it made.
#include <windows.h>

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "UnixRunChecks.h"
#include "rarbridge/BridgePlan.h"
#include "support/Files.h"
#include "support/Gbk.h"
#include "support/Process.h"
#include "support/TempFolder.h"
#include "support/ToolPaths.h"
#include "support/Unrar.h"
#include "unixrun/WinePath.h"

namespace {

class RarBridge : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(CopyFileA(RarBridgePath().CStr(), rar_.CStr(), FALSE)) << RarBridgePath().Bytes();
    }

    // Runs `"<folder>\Rar.exe" <arguments>` in the folder.
    long Rar(const Text& arguments) {
        return RunAndWait(Text("\"") + rar_ + Text("\" ") + arguments, temp_.Path());
    }

    static Text Quoted(const Text& path) { return Text("\"") + path + Text("\""); }

    TempFolder temp_;
    Text rar_ = temp_ / Text("Rar.exe");
};

TEST_F(RarBridge, AddsAFileToANewArchive) {
    const Text file = temp_ / Text("hello.txt");
    const Text archive = temp_ / Text("out.rar");
    ASSERT_TRUE(WriteWholeFile(file, "hello, archive\n"));

    ASSERT_EQ(Rar(Text("a -ep1 ") + Quoted(archive) + Text(" ") + Quoted(file)), 0);

    const UnrarResult listed = RunUnrar({Text("l"), archive});
    ASSERT_EQ(listed.error, "");
    EXPECT_EQ(listed.exitCode, 0) << listed.output;
    EXPECT_NE(listed.output.find("hello.txt"), std::string::npos) << listed.output;
    const UnrarResult printed = RunUnrar({Text("p"), Text("-inul"), archive});
    EXPECT_EQ(printed.output, "hello, archive\n");
}

// A password with a blank and a doubled quote, a Chinese name and a comment file, all in a
// folder whose name holds a blank: each must reach the archiver exactly.
TEST_F(RarBridge, PasswordCommentAndChineseNamesArriveExactly) {
    const Text folder = temp_ / Gbk(u8"有 空格");
    ASSERT_TRUE(MakeFolder(folder));
    const Text file = folder + Gbk(u8"\\文件.txt");
    const Text comment = folder + Gbk(u8"\\注释.txt");
    const Text archive = folder + Gbk(u8"\\归档.rar");
    ASSERT_TRUE(WriteWholeFile(file, "data"));
    ASSERT_TRUE(WriteWholeFile(comment, reinterpret_cast<const char*>(u8"这是注释")));

    ASSERT_EQ(Rar(Text("a -ep1 -hp\"a b\"\"c\" -scfc -z\"") + comment + Text("\" ") + Quoted(archive) + Text(" ") +
                  Quoted(file)),
              0);

    const UnrarResult listed = RunUnrar({Text("l"), Text("-pa b\"c"), archive});
    ASSERT_EQ(listed.error, "");
    EXPECT_EQ(listed.exitCode, 0) << listed.output;
    EXPECT_NE(listed.output.find(reinterpret_cast<const char*>(u8"这是注释")), std::string::npos) << listed.output;
    EXPECT_NE(listed.output.find(reinterpret_cast<const char*>(u8"文件.txt")), std::string::npos) << listed.output;
    EXPECT_NE(listed.output.find("encrypted headers"), std::string::npos) << listed.output;
    // The headers are encrypted with exactly a b"c: a near miss opens nothing.
    EXPECT_NE(RunUnrar({Text("l"), Text("-pa b"), archive}).exitCode, 0);
}

// The packing command's shape: switches behind the two quoted paths, the lone "c", an
// unquoted -z path, the item named twice, a folder packed with its subfolders.
TEST_F(RarBridge, TakesThePackingCommandShape) {
    const Text item = temp_ / Gbk(u8"报告");
    ASSERT_TRUE(MakeFolder(item));
    ASSERT_TRUE(MakeFolder(item + Text("\\sub")));
    ASSERT_TRUE(WriteWholeFile(item + Text("\\sub\\deep.txt"), "deep"));
    const Text comment = temp_ / Gbk(u8"注释.txt");
    ASSERT_TRUE(WriteWholeFile(comment, reinterpret_cast<const char*>(u8"注释")));
    const Text archive = item + Gbk(u8"（密码：38wf）.rar");

    ASSERT_EQ(Rar(Text("a -r -ep1 -hp38wf -s -m3 -mt2 -md64m ") + Quoted(archive) + Text(" ") + Quoted(item) +
                  Text(" c -scfc -z") + comment + Text(" ") + Quoted(item)),
              0);

    const UnrarResult listed = RunUnrar({Text("l"), Text("-p38wf"), archive});
    EXPECT_EQ(listed.exitCode, 0) << listed.output;
    EXPECT_NE(listed.output.find(reinterpret_cast<const char*>(u8"报告/sub/deep.txt")), std::string::npos)
        << listed.output;
    EXPECT_NE(listed.output.find("solid"), std::string::npos) << listed.output;
    EXPECT_EQ(RunUnrar({Text("t"), Text("-p38wf"), archive}).exitCode, 0);
}

TEST_F(RarBridge, RelativePathsResolveInTheCurrentFolder) {
    ASSERT_TRUE(WriteWholeFile(temp_ / Text("hello.txt"), "hi"));
    ASSERT_EQ(Rar(Text("a rel.rar hello.txt")), 0);
    EXPECT_TRUE(PathExists(temp_ / Text("rel.rar")));
}

TEST_F(RarBridge, AnswersTheArchiversExitCode) {
    // The archiver's "no files to add".
    EXPECT_EQ(Rar(Text("a ") + Quoted(temp_ / Text("x.rar")) + Text(" ") + Quoted(temp_ / Text("missing.txt"))), 10);
    EXPECT_FALSE(PathExists(temp_ / Text("x.rar")));
    // -mt out of range: the archiver's command-line error.
    ASSERT_TRUE(WriteWholeFile(temp_ / Text("hello.txt"), "hi"));
    EXPECT_EQ(Rar(Text("a -mt0 y.rar hello.txt")), 7);
}

// The program reads the archiver's output through cmd.exe and a pipe; the bridge must
// pass the Linux archiver's output on to its own standard output.
TEST_F(RarBridge, PassesTheArchiversOutputOn) {
    ASSERT_TRUE(WriteWholeFile(temp_ / Text("hello.txt"), "hi"));
    ASSERT_EQ(RunAndWait(Text("cmd.exe /c Rar.exe a out.rar hello.txt >log.txt 2>&1"), temp_.Path()), 0);
    const std::optional<std::string> log = ReadWholeFile(temp_ / Text("log.txt"));
    ASSERT_TRUE(log);
    EXPECT_NE(log->find("hello.txt"), std::string::npos) << *log;
    EXPECT_NE(log->find("Done"), std::string::npos) << *log;
}

// The program shows the archiver's percentages as they come, through a pipe, and when the
// user cancels it ends the bridge's whole tree with a job: the Linux archiver must stop as
// well, and removes the archive it was making.
TEST_F(RarBridge, PassesProgressOnAsItComesAndStopsWithItsCaller) {
    ASSERT_TRUE(WriteWholeFile(temp_ / Text("noise.bin"), Incompressible(24 << 20)));
    const Text archive = temp_ / Text("noise.rar");
    std::optional<StartedChild> bridge =
        StartChild(WideOfGbk(Quoted(rar_) + Text(" a -m5 -mt1 noise.rar noise.bin")), WideOfGbk(temp_.Path()), true);
    ASSERT_TRUE(bridge);
    const UniqueHandle job(CreateJobObjectW(nullptr, nullptr));
    ASSERT_TRUE(job);
    ASSERT_TRUE(AssignProcessToJobObject(job.get(), bridge->process.process.get()));

    std::string output;
    char block[256];
    DWORD got = 0;
    while (output.find('%') == std::string::npos &&
           ReadFile(bridge->output.get(), block, sizeof block, &got, nullptr) && got > 0)
        output.append(block, got);
    ASSERT_NE(output.find("%"), std::string::npos) << output;
    ASSERT_EQ(WaitForSingleObject(bridge->process.process.get(), 0), static_cast<DWORD>(WAIT_TIMEOUT)) << output;
    ASSERT_TRUE(PathExists(archive));

    ASSERT_TRUE(TerminateJobObject(job.get(), 1));
    EXPECT_TRUE(WaitUntil([&] { return !PathExists(archive); }));
    EXPECT_TRUE(WaitUntil([&] { return RunFolderLeftBy(bridge->process.processId).empty(); }));
}

// RARBRIDGE_PLAN for the bridges this test starts, and no longer once it ends.
class PlanVariable {
public:
    explicit PlanVariable(const Text& planFile) { SetEnvironmentVariableW(kPlanVariable, WideOfGbk(planFile).c_str()); }
    PlanVariable(const PlanVariable&) = delete;
    PlanVariable& operator=(const PlanVariable&) = delete;
    ~PlanVariable() { SetEnvironmentVariableW(kPlanVariable, nullptr); }
};

std::string UnixPath(const Text& windowsPath) { return UnixPathOf(WideOfGbk(windowsPath)).value_or("(unmapped)"); }

// The plan names the interpreter's exact line, the folder and the Linux archiver's arguments
// in Unix form, and nothing is packed.
TEST_F(RarBridge, PlanNamesWhatWouldRunAndPacksNothing) {
    const Text folder = temp_ / Gbk(u8"计划 folder");
    ASSERT_TRUE(MakeFolder(folder));
    const Text file = folder + Text("\\hello.txt");
    const Text comment = folder + Gbk(u8"\\注释.txt");
    const Text archive = folder + Gbk(u8"\\归档 x.rar");
    ASSERT_TRUE(WriteWholeFile(file, "hi"));
    ASSERT_TRUE(WriteWholeFile(comment, "c"));
    const Text plan = temp_ / Text("plan.json");
    const PlanVariable variable(plan);

    // The outer pair of quotes is the one cmd.exe takes off a /c line that starts with one.
    const Text line = Text("cmd.exe /d /c \"") + Quoted(rar_) + Text(" a -hp\"a\"\"b\" -z") + Quoted(comment) +
                      Text(" ") + Quoted(archive) + Text(" ") + Quoted(file) + Text("\"");
    ASSERT_EQ(RunAndWait(line, folder), 0);

    EXPECT_FALSE(PathExists(archive));
    const std::optional<std::string> written = ReadWholeFile(plan);
    ASSERT_TRUE(written);
    const std::string lineUtf8 = Utf8Of(WideOfGbk(line));
    EXPECT_NE(written->find("\"parent_command_line\": " + JsonString(lineUtf8) + ",\n"), std::string::npos)
        << *written;
    EXPECT_NE(written->find("\"folder\": " + JsonString(UnixPath(folder)) + ",\n"), std::string::npos) << *written;
    const std::string argv = "\"argv\": [\"/usr/bin/rar\", \"a\", " + JsonString("-hpa\"b") + ", " +
                             JsonString("-z" + UnixPath(comment)) + ", " + JsonString(UnixPath(archive)) + ", " +
                             JsonString(UnixPath(file)) + "]";
    EXPECT_NE(written->find(argv), std::string::npos) << *written << "\nexpected " << argv;
}

TEST_F(RarBridge, PlanThatCannotBeWrittenIsAFatalError) {
    ASSERT_TRUE(WriteWholeFile(temp_ / Text("hello.txt"), "hi"));
    const PlanVariable variable(temp_ / Text("no-such-folder\\plan.json"));

    EXPECT_EQ(Rar(Text("a out.rar hello.txt")), 2);
    EXPECT_FALSE(PathExists(temp_ / Text("out.rar")));
}

}  // namespace
