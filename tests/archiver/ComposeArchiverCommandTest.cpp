#include <windows.h>

#include <gtest/gtest.h>

#include "archiver/ComposeArchiverCommand.h"
#include "archiver/Interpreter.h"
#include <string>

namespace {

class ComposeArchiverCommandTest : public ::testing::Test {
protected:
    static ArchiverCommandRequest PackingRequest(const std::wstring& dataFolder = L"C:\\Tools\\Packer\\data\\") {
        ArchiverCommandRequest request;
        request.archiver = WideText{dataFolder + L"Rar.exe"};
        request.commentFile = WideText{dataFolder + L"注释.txt"};
        request.source = WideText{L"D:\\Work\\Report"};
        request.archivePath = WideText{L"D:\\Work\\Report（密码：38wf）.rar"};
        request.solid = 1;
        request.method = 3;
        request.password = WideText{L"38wf"};
        request.dictionaryMb = 64;
        request.recurse = 1;
        request.threads = 8;  // the processors the run counted
        return request;
    }

    // The part between "Rar.exe a" and the archive path: the switches.
    static std::wstring Switches(const ArchiverCommandRequest& request) {
        const std::wstring line = ComposeArchiverCommand(request).units;
        const std::size_t begin = line.find(L" a ") + 3;
        return line.substr(begin, line.find(L" \"") - begin);
    }
};

TEST_F(ComposeArchiverCommandTest, PackingLineForPlainDataFolder) {
    EXPECT_EQ(ComposeArchiverCommand(PackingRequest()).units,
              L"C:\\Tools\\Packer\\data\\Rar.exe a -r -ep1 -hp38wf -s -m3 -mt8 -md64m "
              L"\"D:\\Work\\Report（密码：38wf）.rar\" \"D:\\Work\\Report\" -scuc "
              L"-zC:\\Tools\\Packer\\data\\注释.txt \"D:\\Work\\Report\"");
}

TEST_F(ComposeArchiverCommandTest, DataFolderWithBlanksIsQuotedAndLineWrappedForCmd) {
    EXPECT_EQ(ComposeArchiverCommand(PackingRequest(L"C:\\Program Files\\packer\\data\\")).units,
              L"\"\"C:\\Program Files\\packer\\data\\Rar.exe\" a -r -ep1 -hp38wf -s -m3 -mt8 -md64m "
              L"\"D:\\Work\\Report（密码：38wf）.rar\" \"D:\\Work\\Report\" -scuc "
              L"-z\"C:\\Program Files\\packer\\data\\注释.txt\" \"D:\\Work\\Report\"\"");
}

TEST_F(ComposeArchiverCommandTest, EmptyPathsStayPairsOfQuotes) {
    ArchiverCommandRequest request = PackingRequest();
    request.source = WideText();
    request.archivePath = WideText();
    const std::wstring line = ComposeArchiverCommand(request).units;
    EXPECT_NE(line.find(L"-md64m \"\" \"\" -scuc"), std::wstring::npos) << line;
    EXPECT_EQ(line.substr(line.size() - 3), L" \"\"");
}

struct SwitchCase {
    const char* name;
    void (*change)(ArchiverCommandRequest&);
    std::wstring expectedSwitches;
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
        SwitchCase{"PasswordEmpty", [](auto& r) { r.password = WideText(); }, L"-r -ep1 -s -m3 -mt8 -md64m"},
        SwitchCase{"PasswordBlanks", [](auto& r) { r.password = WideText{L"  "}; }, L"-r -ep1 -s -m3 -mt8 -md64m"},
        SwitchCase{"PasswordIdeographicBlanks", [](auto& r) { r.password = WideText{L" \u3000 \u3000"}; },
                   L"-r -ep1 -s -m3 -mt8 -md64m"},
        SwitchCase{"PasswordStartingWithIdeographicBlank", [](auto& r) { r.password = WideText{L"\u3000x"}; },
                   L"-r -ep1 -hp\u3000x -s -m3 -mt8 -md64m"},
        SwitchCase{"PasswordInnerBlankQuoted", [](auto& r) { r.password = WideText{L"a b"}; },
                   L"-r -ep1 -hp\"a b\" -s -m3 -mt8 -md64m"},
        SwitchCase{"PasswordCmdOperatorsQuoted", [](auto& r) { r.password = WideText{L"a&calc"}; },
                   L"-r -ep1 -hp\"a&calc\" -s -m3 -mt8 -md64m"},
        SwitchCase{"PasswordPercentNeutralised", [](auto& r) { r.password = WideText{L"%OS%"}; },
                   L"-r -ep1 -hp%%cd:~,%OS%%cd:~,% -s -m3 -mt8 -md64m"},
        SwitchCase{"ThreadsGiven", [](auto& r) { r.threads = 4; }, L"-r -ep1 -hp38wf -s -m3 -mt4 -md64m"},
        SwitchCase{"ThreadsCappedAt64", [](auto& r) { r.threads = 65; }, L"-r -ep1 -hp38wf -s -m3 -mt64 -md64m"},
        SwitchCase{"ProcessorCountCappedAt64", [](auto& r) { r.threads = 128; }, L"-r -ep1 -hp38wf -s -m3 -mt64 -md64m"},
        SwitchCase{"DictionaryZero", [](auto& r) { r.dictionaryMb = 0; }, L"-r -ep1 -hp38wf -s -m3 -mt8 -md32m"},
        SwitchCase{"DictionaryNegative", [](auto& r) { r.dictionaryMb = -1; }, L"-r -ep1 -hp38wf -s -m3 -mt8 -md32m"},
        SwitchCase{"FlagsCountOnlyOne",
                   [](auto& r) { r.solid = 2; r.deleteSource = 2; r.recurse = 2; r.openShared = 2; r.linksAsLinks = 2; },
                   L"-hp38wf -m3 -mt8 -md64m"},
        SwitchCase{"OpenShared", [](auto& r) { r.openShared = 1; }, L"-r -ep1 -hp38wf -s -m3 -mt8 -md64m -dh"},
        SwitchCase{"LinksAsLinks", [](auto& r) { r.linksAsLinks = 1; }, L"-r -ep1 -hp38wf -s -m3 -mt8 -md64m -ol"},
        SwitchCase{"DeleteSource", [](auto& r) { r.deleteSource = 1; }, L"-r -ep1 -hp38wf -s -m3 -mt8 -md64m -df"},
        SwitchCase{"MethodUnchecked", [](auto& r) { r.method = -7; }, L"-r -ep1 -hp38wf -s -m-7 -mt8 -md64m"}),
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
    request.sources = {WideText{L"D:\\Work\\甲.txt"}, WideText{L"D:\\Work\\丙 1"}};
    EXPECT_EQ(ComposeArchiverCommand(request).units,
              L"C:\\Tools\\Packer\\data\\Rar.exe a -r -ep1 -hp38wf -s -m3 -mt8 -md64m "
              L"\"D:\\Work\\Report（密码：38wf）.rar\" \"D:\\Work\\甲.txt\" \"D:\\Work\\丙 1\" -scuc "
              L"-zC:\\Tools\\Packer\\data\\注释.txt");
    request.itemList = WideText{L"D:\\Work\\~packer-1-2.itm"};
    EXPECT_EQ(ComposeArchiverCommand(request).units,
              L"C:\\Tools\\Packer\\data\\Rar.exe a -r -ep1 -hp38wf -s -m3 -mt8 -md64m -scfl "
              L"\"D:\\Work\\Report（密码：38wf）.rar\" @\"D:\\Work\\~packer-1-2.itm\" -scuc "
              L"-zC:\\Tools\\Packer\\data\\注释.txt");
    request.exclusionList = WideText{L"D:\\Work\\~packer-1-2.lst"};
    const std::wstring line = ComposeArchiverCommand(request).units;
    EXPECT_EQ(line.find(L"-scfl"), line.rfind(L"-scfl")) << line;
    EXPECT_NE(line.find(L" -scfl -x@\"D:\\Work\\~packer-1-2.lst\""), std::wstring::npos) << line;
    EXPECT_NE(line.find(L" @\"D:\\Work\\~packer-1-2.itm\" -scuc"), std::wstring::npos) << line;
}

// When WMI could not answer (-1) or listed no processor (0), the run hands that on, and the
// archiver still gets a count it accepts: what Windows itself reports.
TEST_F(ComposeArchiverCommandTest, UnusableProcessorCountFallsBackToWindows) {
    const std::wstring expected = L"-mt" + std::to_wstring(std::min<unsigned>(64, GetActiveProcessorCount(0xFFFF))) + L" ";
    for (int answer : {-1, 0, -5}) {
        ArchiverCommandRequest request = PackingRequest();
        request.threads = answer;
        EXPECT_NE(Switches(request).find(expected), std::wstring::npos) << answer;
    }
}

}  // namespace
