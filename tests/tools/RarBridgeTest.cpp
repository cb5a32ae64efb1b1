// The bridge written out as Rar.exe, run as the program runs it, against the real Linux
// archiver; unrar checks what it made.
#include <windows.h>

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "UnixRunChecks.h"
#include "rarbridge/BridgePlan.h"
#include "support/Files.h"
#include "archiver/ArchiverArgument.h"
#include "support/FileBytes.h"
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
        ASSERT_TRUE(CopyFileW(RarBridgePath().CStr(), rar_.CStr(), FALSE)) << Utf8Of(RarBridgePath().units);
    }

    // Runs `"<folder>\Rar.exe" <arguments>` in the folder.
    long Rar(const std::wstring& arguments) {
        return RunAndWait(WideText{L"\"" + rar_.units + L"\" " + arguments}, temp_.Path());
    }

    static std::wstring Quoted(const WideText& path) { return L"\"" + path.units + L"\""; }

    TempFolder temp_;
    WideText rar_ = temp_ / L"Rar.exe";
};

bool Holds(const std::wstring& output, std::wstring_view part) { return output.find(part) != std::wstring::npos; }

TEST_F(RarBridge, AddsAFileToANewArchive) {
    const WideText file = temp_ / L"hello.txt";
    const WideText archive = temp_ / L"out.rar";
    ASSERT_TRUE(WriteWholeFile(file, BytesOf("hello, archive\n")));

    ASSERT_EQ(Rar(L"a -ep1 " + Quoted(archive) + L" " + Quoted(file)), 0);

    const UnrarResult listed = RunUnrar({WideText{L"l"}, archive});
    ASSERT_EQ(listed.error, "");
    EXPECT_EQ(listed.exitCode, 0) << listed.output;
    EXPECT_TRUE(Holds(listed.output, L"hello.txt")) << listed.output;
    const UnrarResult printed = RunUnrar({WideText{L"p"}, WideText{L"-inul"}, archive});
    EXPECT_EQ(printed.output, L"hello, archive\n");
}

// A password with a blank and a doubled quote, a Chinese name and a comment file, all in a
// folder whose name holds a blank: each must reach the archiver exactly.
TEST_F(RarBridge, PasswordCommentAndChineseNamesArriveExactly) {
    const WideText folder = temp_ / L"有 空格";
    ASSERT_TRUE(MakeFolder(folder));
    const WideText file = folder / L"文件.txt";
    const WideText comment = folder / L"注释.txt";
    const WideText archive = folder / L"归档.rar";
    ASSERT_TRUE(WriteWholeFile(file, BytesOf("data")));
    ASSERT_TRUE(WriteWholeFile(comment, Utf8(L"这是注释")));

    ASSERT_EQ(Rar(L"a -ep1 -hp\"a b\"\"c\" -scfc -z\"" + comment.units + L"\" " + Quoted(archive) + L" " +
                  Quoted(file)),
              0);

    const UnrarResult listed = RunUnrar({WideText{L"l"}, WideText{L"-pa b\"c"}, archive});
    ASSERT_EQ(listed.error, "");
    EXPECT_EQ(listed.exitCode, 0) << listed.output;
    EXPECT_TRUE(Holds(listed.output, L"这是注释")) << listed.output;
    EXPECT_TRUE(Holds(listed.output, L"文件.txt")) << listed.output;
    EXPECT_TRUE(Holds(listed.output, L"encrypted headers")) << listed.output;
    // The headers are encrypted with exactly a b"c: a near miss opens nothing.
    EXPECT_NE(RunUnrar({WideText{L"l"}, WideText{L"-pa b"}, archive}).exitCode, 0);
}

// Names and a password beyond the basic plane (U+1F600, a surrogate pair), written as the
// program quotes them: the archiver stores the names and locks the headers with exactly that
// password.
TEST_F(RarBridge, NamesAndPasswordBeyondTheBasicPlaneArriveExactly) {
    const WideText folder = temp_ / L"😀 表情";
    ASSERT_TRUE(MakeFolder(folder));
    const WideText file = folder / L"笑😀.txt";
    const WideText archive = folder / L"归档😀.rar";
    ASSERT_TRUE(WriteWholeFile(file, BytesOf("smile")));
    const WideText password{L"a😀 b"};
    const std::wstring quotedPassword = QuoteArchiverArgument(password).units;
    ASSERT_EQ(quotedPassword, L"\"a😀 b\"");

    ASSERT_EQ(Rar(L"a -ep1 -hp" + quotedPassword + L" " + QuoteArchiverPath(archive).units + L" " +
                  QuoteArchiverPath(file).units),
              0);

    const UnrarResult listed = RunUnrar({WideText{L"l"}, WideText{L"-p" + password.units}, archive});
    ASSERT_EQ(listed.error, "");
    EXPECT_EQ(listed.exitCode, 0) << listed.output;
    EXPECT_TRUE(Holds(listed.output, L"笑😀.txt")) << listed.output;
    const UnrarResult printed = RunUnrar({WideText{L"p"}, WideText{L"-inul"}, WideText{L"-p" + password.units}, archive});
    EXPECT_EQ(printed.output, L"smile");
    // Half of the pair is another password.
    EXPECT_NE(RunUnrar({WideText{L"l"}, WideText{L"-pa\xD83D b"}, archive}).exitCode, 0);
}

// The packing command's shape: switches behind the two quoted paths, the lone "c", an
// unquoted -z path, the item named twice, a folder packed with its subfolders.
TEST_F(RarBridge, TakesThePackingCommandShape) {
    const WideText item = temp_ / L"报告";
    ASSERT_TRUE(MakeFolder(item));
    ASSERT_TRUE(MakeFolder(item / L"sub"));
    ASSERT_TRUE(WriteWholeFile(item / L"sub" / L"deep.txt", BytesOf("deep")));
    const WideText comment = temp_ / L"注释.txt";
    ASSERT_TRUE(WriteWholeFile(comment, Utf8(L"注释")));
    const WideText archive{item.units + L"（密码：38wf）.rar"};

    ASSERT_EQ(Rar(L"a -r -ep1 -hp38wf -s -m3 -mt2 -md64m " + Quoted(archive) + L" " + Quoted(item) +
                  L" c -scfc -z" + comment.units + L" " + Quoted(item)),
              0);

    const UnrarResult listed = RunUnrar({WideText{L"l"}, WideText{L"-p38wf"}, archive});
    EXPECT_EQ(listed.exitCode, 0) << listed.output;
    EXPECT_TRUE(Holds(listed.output, L"报告/sub/deep.txt")) << listed.output;
    EXPECT_TRUE(Holds(listed.output, L"solid")) << listed.output;
    EXPECT_EQ(RunUnrar({WideText{L"t"}, WideText{L"-p38wf"}, archive}).exitCode, 0);
}

TEST_F(RarBridge, RelativePathsResolveInTheCurrentFolder) {
    ASSERT_TRUE(WriteWholeFile(temp_ / L"hello.txt", BytesOf("hi")));
    ASSERT_EQ(Rar(L"a rel.rar hello.txt"), 0);
    EXPECT_TRUE(PathExists(temp_ / L"rel.rar"));
}

TEST_F(RarBridge, AnswersTheArchiversExitCode) {
    // The archiver's "no files to add".
    EXPECT_EQ(Rar(L"a " + Quoted(temp_ / L"x.rar") + L" " + Quoted(temp_ / L"missing.txt")), 10);
    EXPECT_FALSE(PathExists(temp_ / L"x.rar"));
    // -mt out of range: the archiver's command-line error.
    ASSERT_TRUE(WriteWholeFile(temp_ / L"hello.txt", BytesOf("hi")));
    EXPECT_EQ(Rar(L"a -mt0 y.rar hello.txt"), 7);
}

// The program reads the archiver's output through cmd.exe and a pipe; the bridge must
// pass the Linux archiver's output on to its own standard output.
TEST_F(RarBridge, PassesTheArchiversOutputOn) {
    ASSERT_TRUE(WriteWholeFile(temp_ / L"hello.txt", BytesOf("hi")));
    ASSERT_EQ(RunAndWait(WideText{L"cmd.exe /c Rar.exe a out.rar hello.txt >log.txt 2>&1"}, temp_.Path()), 0);
    const std::optional<Bytes> log = ReadWholeFile(temp_ / L"log.txt");
    ASSERT_TRUE(log);
    EXPECT_NE(ViewOf(*log).find("hello.txt"), std::string_view::npos) << StringOf(*log);
    EXPECT_NE(ViewOf(*log).find("Done"), std::string_view::npos) << StringOf(*log);
}

// The program shows the archiver's percentages as they come, through a pipe, and when the
// user cancels it ends the bridge's whole tree with a job: the Linux archiver must stop as
// well, and removes the archive it was making.
TEST_F(RarBridge, PassesProgressOnAsItComesAndStopsWithItsCaller) {
    ASSERT_TRUE(WriteWholeFile(temp_ / L"noise.bin", Incompressible(24 << 20)));
    const WideText archive = temp_ / L"noise.rar";
    std::optional<StartedChild> bridge =
        StartChild(Quoted(rar_) + L" a -m5 -mt1 noise.rar noise.bin", temp_.Path().units, true);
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
    explicit PlanVariable(const WideText& planFile) { SetEnvironmentVariableW(kPlanVariable, planFile.CStr()); }
    PlanVariable(const PlanVariable&) = delete;
    PlanVariable& operator=(const PlanVariable&) = delete;
    ~PlanVariable() { SetEnvironmentVariableW(kPlanVariable, nullptr); }
};

std::string UnixPath(const WideText& windowsPath) { return UnixPathOf(windowsPath.units).value_or("(unmapped)"); }

// The plan names the interpreter's exact line, the folder and the Linux archiver's arguments
// in Unix form, and nothing is packed.
TEST_F(RarBridge, PlanNamesWhatWouldRunAndPacksNothing) {
    const WideText folder = temp_ / L"计划 folder";
    ASSERT_TRUE(MakeFolder(folder));
    const WideText file = folder / L"hello.txt";
    const WideText comment = folder / L"注释.txt";
    const WideText archive = folder / L"归档 x.rar";
    ASSERT_TRUE(WriteWholeFile(file, BytesOf("hi")));
    ASSERT_TRUE(WriteWholeFile(comment, BytesOf("c")));
    const WideText plan = temp_ / L"plan.json";
    const PlanVariable variable(plan);

    // The outer pair of quotes is the one cmd.exe takes off a /c line that starts with one.
    const WideText line{L"cmd.exe /d /c \"" + Quoted(rar_) + L" a -hp\"a\"\"b\" -z" + Quoted(comment) + L" " +
                        Quoted(archive) + L" " + Quoted(file) + L"\""};
    ASSERT_EQ(RunAndWait(line, folder), 0);

    EXPECT_FALSE(PathExists(archive));
    const std::optional<Bytes> read = ReadWholeFile(plan);
    ASSERT_TRUE(read);
    const std::string written = StringOf(*read);
    const std::string lineUtf8 = Utf8Of(line.units);
    EXPECT_NE(written.find("\"parent_command_line\": " + JsonString(lineUtf8) + ",\n"), std::string::npos)
        << written;
    EXPECT_NE(written.find("\"folder\": " + JsonString(UnixPath(folder)) + ",\n"), std::string::npos) << written;
    const std::string argv = "\"argv\": [\"/usr/bin/rar\", \"a\", " + JsonString("-hpa\"b") + ", " +
                             JsonString("-z" + UnixPath(comment)) + ", " + JsonString(UnixPath(archive)) + ", " +
                             JsonString(UnixPath(file)) + "]";
    EXPECT_NE(written.find(argv), std::string::npos) << written << "\nexpected " << argv;
}

TEST_F(RarBridge, PlanThatCannotBeWrittenIsAFatalError) {
    ASSERT_TRUE(WriteWholeFile(temp_ / L"hello.txt", BytesOf("hi")));
    const PlanVariable variable(temp_ / L"no-such-folder" / L"plan.json");

    EXPECT_EQ(Rar(L"a out.rar hello.txt"), 2);
    EXPECT_FALSE(PathExists(temp_ / L"out.rar"));
}

}  // namespace
