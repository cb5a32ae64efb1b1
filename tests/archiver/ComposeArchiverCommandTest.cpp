#include <windows.h>

#include <gtest/gtest.h>

#include "archiver/ComposeArchiverCommand.h"
#include "archiver/Interpreter.h"
#include "support/Gbk.h"

namespace {

class ComposeArchiverCommandTest : public ::testing::Test {
protected:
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
        request.threads = 8;  // the processors the run counted
        return request;
    }

    // The part between "Rar.exe a" and the archive path: the switches.
    static std::string Switches(const ArchiverCommandRequest& request) {
        const std::string line = AsGbk(ComposeArchiverCommand(request)).Bytes();
        const std::size_t begin = line.find(" a ") + 3;
        return line.substr(begin, line.find(" \"") - begin);
    }
};

TEST_F(ComposeArchiverCommandTest, PackingLineForPlainDataFolder) {
    EXPECT_EQ(AsGbk(ComposeArchiverCommand(PackingRequest())),
              Gbk(u8"C:\\Tools\\Packer\\data\\Rar.exe a -r -ep1 -hp38wf -s -m3 -mt8 -md64m "
                  u8"\"D:\\Work\\Report（密码：38wf）.rar\" \"D:\\Work\\Report\" -scuc "
                  u8"-zC:\\Tools\\Packer\\data\\注释.txt \"D:\\Work\\Report\""));
}

TEST_F(ComposeArchiverCommandTest, DataFolderWithBlanksIsQuotedAndLineWrappedForCmd) {
    EXPECT_EQ(AsGbk(ComposeArchiverCommand(PackingRequest("C:\\Program Files\\packer\\data\\"))),
              Gbk(u8"\"\"C:\\Program Files\\packer\\data\\Rar.exe\" a -r -ep1 -hp38wf -s -m3 -mt8 -md64m "
                  u8"\"D:\\Work\\Report（密码：38wf）.rar\" \"D:\\Work\\Report\" -scuc "
                  u8"-z\"C:\\Program Files\\packer\\data\\注释.txt\" \"D:\\Work\\Report\"\""));
}

TEST_F(ComposeArchiverCommandTest, EmptyPathsStayPairsOfQuotes) {
    ArchiverCommandRequest request = PackingRequest();
    request.source = AsWide(Text());
    request.archivePath = AsWide(Text());
    const std::string line = AsGbk(ComposeArchiverCommand(request)).Bytes();
    EXPECT_NE(line.find("-md64m \"\" \"\" -scuc"), std::string::npos) << line;
    EXPECT_EQ(line.substr(line.size() - 3), " \"\"");
}

struct SwitchCase {
    const char* name;
    void (*change)(ArchiverCommandRequest&);
    std::string expectedSwitches;
};
void PrintTo(const SwitchCase& c, std::ostream* out) { *out << c.name; }

class SwitchTable : public ComposeArchiverCommandTest, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(SwitchTable, Composes) {
    ArchiverCommandRequest request = PackingRequest();
    GetParam().change(request);
    EXPECT_EQ(Switches(request), GetParam().expectedSwitches);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SwitchTable,
    ::testing::Values(
        SwitchCase{"PasswordEmpty", [](auto& r) { r.password = AsWide(Text()); }, "-r -ep1 -s -m3 -mt8 -md64m"},
        SwitchCase{"PasswordBlanks", [](auto& r) { r.password = AsWide(Text("  ")); }, "-r -ep1 -s -m3 -mt8 -md64m"},
        SwitchCase{"PasswordIdeographicBlanks", [](auto& r) { r.password = AsWide(Text(" \xA1\xA1 \xA1\xA1")); },
                   "-r -ep1 -s -m3 -mt8 -md64m"},
        SwitchCase{"PasswordStartingWithIdeographicBlank", [](auto& r) { r.password = AsWide(Text("\xA1\xA1x")); },
                   "-r -ep1 -hp\xA1\xA1x -s -m3 -mt8 -md64m"},
        SwitchCase{"PasswordInnerBlankQuoted", [](auto& r) { r.password = AsWide(Text("a b")); },
                   "-r -ep1 -hp\"a b\" -s -m3 -mt8 -md64m"},
        SwitchCase{"PasswordCmdOperatorsQuoted", [](auto& r) { r.password = AsWide(Text("a&calc")); },
                   "-r -ep1 -hp\"a&calc\" -s -m3 -mt8 -md64m"},
        SwitchCase{"PasswordPercentNeutralised", [](auto& r) { r.password = AsWide(Text("%OS%")); },
                   "-r -ep1 -hp%%cd:~,%OS%%cd:~,% -s -m3 -mt8 -md64m"},
        SwitchCase{"ThreadsGiven", [](auto& r) { r.threads = 4; }, "-r -ep1 -hp38wf -s -m3 -mt4 -md64m"},
        SwitchCase{"ThreadsCappedAt64", [](auto& r) { r.threads = 65; }, "-r -ep1 -hp38wf -s -m3 -mt64 -md64m"},
        SwitchCase{"ProcessorCountCappedAt64", [](auto& r) { r.threads = 128; }, "-r -ep1 -hp38wf -s -m3 -mt64 -md64m"},
        SwitchCase{"DictionaryZero", [](auto& r) { r.dictionaryMb = 0; }, "-r -ep1 -hp38wf -s -m3 -mt8 -md32m"},
        SwitchCase{"DictionaryNegative", [](auto& r) { r.dictionaryMb = -1; }, "-r -ep1 -hp38wf -s -m3 -mt8 -md32m"},
        SwitchCase{"FlagsCountOnlyOne",
                   [](auto& r) { r.solid = 2; r.deleteSource = 2; r.recurse = 2; r.openShared = 2; r.linksAsLinks = 2; },
                   "-hp38wf -m3 -mt8 -md64m"},
        SwitchCase{"OpenShared", [](auto& r) { r.openShared = 1; }, "-r -ep1 -hp38wf -s -m3 -mt8 -md64m -dh"},
        SwitchCase{"LinksAsLinks", [](auto& r) { r.linksAsLinks = 1; }, "-r -ep1 -hp38wf -s -m3 -mt8 -md64m -ol"},
        SwitchCase{"DeleteSource", [](auto& r) { r.deleteSource = 1; }, "-r -ep1 -hp38wf -s -m3 -mt8 -md64m -df"},
        SwitchCase{"MethodUnchecked", [](auto& r) { r.method = -7; }, "-r -ep1 -hp38wf -s -m-7 -mt8 -md64m"}),
    [](const auto& info) { return std::string(info.param.name); });

// An item path of a few thousand characters: the line names it once when twice would be
// longer than cmd.exe runs, and twice as always while it fits.
TEST_F(ComposeArchiverCommandTest, LongItemIsNamedOnceWhenTwiceWouldNotFit) {
    for (const std::size_t length : {1500u, 2300u}) {
        ArchiverCommandRequest request = PackingRequest();
        const std::wstring folder = L"D:\\" + std::wstring(length, L'x');
        request.source = WideText{folder + L"\\Report"};
        request.archivePath = WideText{folder + L"\\~packer-1-2.rar"};
        request.commentFile = WideText{folder + L"\\~packer-1-2.cmt"};
        const std::wstring line = ComposeArchiverCommand(request).units;
        std::size_t copies = 0;
        for (std::size_t at = line.find(L"\"" + request.source.units + L"\""); at != std::wstring::npos;
             at = line.find(L"\"" + request.source.units + L"\"", at + 1))
            ++copies;
        EXPECT_EQ(copies, length == 1500u ? 2u : 1u) << length;
        EXPECT_TRUE(InterpreterRunsWhole(WideText{line})) << length;
    }
}

// Several items follow the archive once each (no second copy), or their list file as "@" and
// its quoted path, read as UTF-8: -scfl once, also beside the list of exclusions.
TEST_F(ComposeArchiverCommandTest, SeveralItemsAreNamedOnceOrByTheirList) {
    ArchiverCommandRequest request = PackingRequest();
    request.source = WideText();
    request.sources = {AsWide(Gbk(u8"D:\\Work\\甲.txt")), AsWide(Gbk(u8"D:\\Work\\丙 1"))};
    EXPECT_EQ(AsGbk(ComposeArchiverCommand(request)),
              Gbk(u8"C:\\Tools\\Packer\\data\\Rar.exe a -r -ep1 -hp38wf -s -m3 -mt8 -md64m "
                  u8"\"D:\\Work\\Report（密码：38wf）.rar\" \"D:\\Work\\甲.txt\" \"D:\\Work\\丙 1\" -scuc "
                  u8"-zC:\\Tools\\Packer\\data\\注释.txt"));
    request.itemList = AsWide(Text("D:\\Work\\~packer-1-2.itm"));
    EXPECT_EQ(AsGbk(ComposeArchiverCommand(request)),
              Gbk(u8"C:\\Tools\\Packer\\data\\Rar.exe a -r -ep1 -hp38wf -s -m3 -mt8 -md64m -scfl "
                  u8"\"D:\\Work\\Report（密码：38wf）.rar\" @\"D:\\Work\\~packer-1-2.itm\" -scuc "
                  u8"-zC:\\Tools\\Packer\\data\\注释.txt"));
    request.exclusionList = AsWide(Text("D:\\Work\\~packer-1-2.lst"));
    const std::string line = AsGbk(ComposeArchiverCommand(request)).Bytes();
    EXPECT_EQ(line.find("-scfl"), line.rfind("-scfl")) << line;
    EXPECT_NE(line.find(" -scfl -x@\"D:\\Work\\~packer-1-2.lst\""), std::string::npos) << line;
    EXPECT_NE(line.find(" @\"D:\\Work\\~packer-1-2.itm\" -scuc"), std::string::npos) << line;
}

// When WMI could not answer (-1) or listed no processor (0), the run hands that on, and the
// archiver still gets a count it accepts: what Windows itself reports.
TEST_F(ComposeArchiverCommandTest, UnusableProcessorCountFallsBackToWindows) {
    const std::string expected = "-mt" + std::to_string(std::min<unsigned>(64, GetActiveProcessorCount(0xFFFF))) + " ";
    for (int answer : {-1, 0, -5}) {
        ArchiverCommandRequest request = PackingRequest();
        request.threads = answer;
        EXPECT_NE(Switches(request).find(expected), std::string::npos) << answer;
    }
}

}  // namespace
