#include <windows.h>

#include <gtest/gtest.h>

#include "archiver/ComposeArchiverCommand.h"
#include "support/Gbk.h"

namespace {

int countedCalls = 0;
int countedAnswer = 8;
int FakeCounter() {
    ++countedCalls;
    return countedAnswer;
}

class ComposeArchiverCommandTest : public ::testing::Test {
protected:
    void SetUp() override {
        countedCalls = 0;
        countedAnswer = 8;
    }

    static ArchiverCommandRequest PackingRequest(const char* dataFolder = "C:\\Tools\\Packer\\data\\") {
        ArchiverCommandRequest request;
        request.archiver = AsWide(Text(dataFolder) + Text("Rar.exe"));
        request.commentFile = AsWide(Text(dataFolder) + Gbk(u8"注释.txt"));
        request.source = AsWide(Text("D:\\Work\\Report"));
        request.archivePath = AsWide(Gbk(u8"D:\\Work\\Report（密码：38wf）.rar"));
        request.solid = 1;
        request.method = 3;
        request.password = AsWide(Text("38wf"));
        request.dictionaryMb = 64;
        request.recurse = 1;
        return request;
    }

    // The part between "Rar.exe a" and the archive path: the switches.
    static std::string Switches(const ArchiverCommandRequest& request) {
        const std::string line = AsGbk(ComposeArchiverCommand(request, FakeCounter)).Bytes();
        const std::size_t begin = line.find(" a ") + 3;
        return line.substr(begin, line.find(" \"") - begin);
    }
};

TEST_F(ComposeArchiverCommandTest, PackingLineForPlainDataFolder) {
    EXPECT_EQ(AsGbk(ComposeArchiverCommand(PackingRequest(), FakeCounter)),
              Gbk(u8"C:\\Tools\\Packer\\data\\Rar.exe a -r -ep1 -hp38wf -s -m3 -mt8 -md64m "
                  u8"\"D:\\Work\\Report（密码：38wf）.rar\" \"D:\\Work\\Report\" -scuc "
                  u8"-zC:\\Tools\\Packer\\data\\注释.txt \"D:\\Work\\Report\""));
    EXPECT_EQ(countedCalls, 1);
}

TEST_F(ComposeArchiverCommandTest, DataFolderWithBlanksIsQuotedAndLineWrappedForCmd) {
    EXPECT_EQ(AsGbk(ComposeArchiverCommand(PackingRequest("C:\\Program Files\\packer\\data\\"), FakeCounter)),
              Gbk(u8"\"\"C:\\Program Files\\packer\\data\\Rar.exe\" a -r -ep1 -hp38wf -s -m3 -mt8 -md64m "
                  u8"\"D:\\Work\\Report（密码：38wf）.rar\" \"D:\\Work\\Report\" -scuc "
                  u8"-z\"C:\\Program Files\\packer\\data\\注释.txt\" \"D:\\Work\\Report\"\""));
}

TEST_F(ComposeArchiverCommandTest, EmptyPathsStayPairsOfQuotes) {
    ArchiverCommandRequest request = PackingRequest();
    request.source = AsWide(Text());
    request.archivePath = AsWide(Text());
    const std::string line = AsGbk(ComposeArchiverCommand(request, FakeCounter)).Bytes();
    EXPECT_NE(line.find("-md64m \"\" \"\" -scuc"), std::string::npos) << line;
    EXPECT_EQ(line.substr(line.size() - 3), " \"\"");
}

struct SwitchCase {
    const char* name;
    void (*change)(ArchiverCommandRequest&);
    int processorAnswer;
    std::string expectedSwitches;
    int expectedCounterCalls;
};
void PrintTo(const SwitchCase& c, std::ostream* out) { *out << c.name; }

class SwitchTable : public ComposeArchiverCommandTest, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(SwitchTable, Composes) {
    ArchiverCommandRequest request = PackingRequest();
    GetParam().change(request);
    countedAnswer = GetParam().processorAnswer;
    EXPECT_EQ(Switches(request), GetParam().expectedSwitches);
    EXPECT_EQ(countedCalls, GetParam().expectedCounterCalls);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SwitchTable,
    ::testing::Values(
        SwitchCase{"PasswordEmpty", [](auto& r) { r.password = AsWide(Text()); }, 8, "-r -ep1 -s -m3 -mt8 -md64m", 1},
        SwitchCase{"PasswordBlanks", [](auto& r) { r.password = AsWide(Text("  ")); }, 8, "-r -ep1 -s -m3 -mt8 -md64m", 1},
        SwitchCase{"PasswordIdeographicBlanks", [](auto& r) { r.password = AsWide(Text(" \xA1\xA1 \xA1\xA1")); }, 8,
                   "-r -ep1 -s -m3 -mt8 -md64m", 1},
        SwitchCase{"PasswordStartingWithIdeographicBlank", [](auto& r) { r.password = AsWide(Text("\xA1\xA1x")); }, 8,
                   "-r -ep1 -hp\xA1\xA1x -s -m3 -mt8 -md64m", 1},
        SwitchCase{"PasswordInnerBlankQuoted", [](auto& r) { r.password = AsWide(Text("a b")); }, 8,
                   "-r -ep1 -hp\"a b\" -s -m3 -mt8 -md64m", 1},
        SwitchCase{"PasswordCmdOperatorsQuoted", [](auto& r) { r.password = AsWide(Text("a&calc")); }, 8,
                   "-r -ep1 -hp\"a&calc\" -s -m3 -mt8 -md64m", 1},
        SwitchCase{"PasswordPercentNeutralised", [](auto& r) { r.password = AsWide(Text("%OS%")); }, 8,
                   "-r -ep1 -hp%%cd:~,%OS%%cd:~,% -s -m3 -mt8 -md64m", 1},
        SwitchCase{"ThreadsGiven", [](auto& r) { r.threads = 4; }, 8, "-r -ep1 -hp38wf -s -m3 -mt4 -md64m", 0},
        SwitchCase{"ThreadsZeroAsks", [](auto& r) { r.threads = 0; }, 6, "-r -ep1 -hp38wf -s -m3 -mt6 -md64m", 1},
        SwitchCase{"ThreadsNegativeAsks", [](auto& r) { r.threads = -5; }, 6, "-r -ep1 -hp38wf -s -m3 -mt6 -md64m", 1},
        SwitchCase{"ThreadsCappedAt64", [](auto& r) { r.threads = 65; }, 8, "-r -ep1 -hp38wf -s -m3 -mt64 -md64m", 0},
        SwitchCase{"ProcessorCountCappedAt64", [](auto&) {}, 128, "-r -ep1 -hp38wf -s -m3 -mt64 -md64m", 1},
        SwitchCase{"DictionaryZero", [](auto& r) { r.dictionaryMb = 0; }, 8, "-r -ep1 -hp38wf -s -m3 -mt8 -md32m", 1},
        SwitchCase{"DictionaryNegative", [](auto& r) { r.dictionaryMb = -1; }, 8, "-r -ep1 -hp38wf -s -m3 -mt8 -md32m", 1},
        SwitchCase{"FlagsCountOnlyOne",
                   [](auto& r) { r.solid = 2; r.deleteSource = 2; r.recurse = 2; r.openShared = 2; r.linksAsLinks = 2; }, 8,
                   "-hp38wf -m3 -mt8 -md64m", 1},
        SwitchCase{"OpenShared", [](auto& r) { r.openShared = 1; }, 8, "-r -ep1 -hp38wf -s -m3 -mt8 -md64m -dh", 1},
        SwitchCase{"LinksAsLinks", [](auto& r) { r.linksAsLinks = 1; }, 8, "-r -ep1 -hp38wf -s -m3 -mt8 -md64m -ol", 1},
        SwitchCase{"DeleteSource", [](auto& r) { r.deleteSource = 1; }, 8, "-r -ep1 -hp38wf -s -m3 -mt8 -md64m -df", 1},
        SwitchCase{"MethodUnchecked", [](auto& r) { r.method = -7; }, 8, "-r -ep1 -hp38wf -s -m-7 -mt8 -md64m", 1}),
    [](const auto& info) { return std::string(info.param.name); });

// When WMI cannot answer (-1) or lists no processor (0), the archiver still gets a count it
// accepts: what Windows itself reports.
TEST_F(ComposeArchiverCommandTest, UnusableProcessorCountFallsBackToWindows) {
    const std::string expected = "-mt" + std::to_string(std::min<unsigned>(64, GetActiveProcessorCount(0xFFFF))) + " ";
    for (int answer : {-1, 0}) {
        countedAnswer = answer;
        EXPECT_NE(Switches(PackingRequest()).find(expected), std::string::npos) << answer;
    }
}

}  // namespace
