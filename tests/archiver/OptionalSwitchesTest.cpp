// The switches a request asks for only when the settings say so: exactly what the composer
// writes, and what the archiver's own splitter makes of it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "archiver/ComposeArchiverCommand.h"
#include "rarargs/SplitRarCommandLine.h"

namespace {

ArchiverCommandRequest PackingRequest() {
    ArchiverCommandRequest request;
    request.threads = 8;  // the processors the run counted
    request.archiver = WideText{L"C:\\Tools\\Packer\\data\\Rar.exe"};
    request.commentFile = WideText{L"C:\\Tools\\Packer\\data\\注释.txt"};
    request.source = WideText{L"D:\\Work\\Report"};
    request.archivePath = WideText{L"D:\\Work\\Report.rar"};
    request.solid = 1;
    request.method = 3;
    request.password = WideText{L"38wf"};
    request.dictionaryMb = 64;
    request.recurse = 1;
    return request;
}

const std::wstring kBaseSwitches = L"-r -ep1 -hp38wf -s -m3 -mt8 -md64m";

// What follows the fixed switches, up to the archive: the optional switches as written.
std::wstring AddedSwitches(const std::wstring& line) {
    const std::size_t begin = line.find(kBaseSwitches);
    const std::size_t end = line.find(L" \"D:\\Work\\Report.rar\"");
    if (begin == std::wstring::npos || end == std::wstring::npos) return L"<line not understood: " + line + L">";
    return line.substr(begin + kBaseSwitches.size(), end - begin - kBaseSwitches.size());
}

struct OptionCase {
    const char* name;
    void (*change)(ArchiverCommandRequest&);
    std::wstring written;              // between -md64m and the archive, as the line holds it
    std::vector<std::wstring> split;   // the same, as Rar.exe splits it (cmd.exe changes no byte
                                       // of a line without "%", so this is what the archiver gets)
};
void PrintTo(const OptionCase& c, std::ostream* out) { *out << c.name; }

class OptionalSwitchTable : public ::testing::TestWithParam<OptionCase> {};

TEST_P(OptionalSwitchTable, WritesEachValueAsOneArgumentOfItsSwitch) {
    const OptionCase& c = GetParam();
    ArchiverCommandRequest request = PackingRequest();
    c.change(request);

    const std::wstring line = ComposeArchiverCommand(request).units;

    EXPECT_EQ(AddedSwitches(line), c.written);
    if (line.find(L'%') != std::wstring::npos) return;
    const std::vector<std::wstring> all = SplitRarCommandLine(line);
    // Rar.exe a -r -ep1 -hp38wf -s -m3 -mt8 -md64m <added...> archive source -scuc -z... source
    ASSERT_GE(all.size(), 9u + 5u);
    const std::vector<std::wstring> added(all.begin() + 9, all.end() - 5);
    EXPECT_EQ(added, c.split);
    EXPECT_EQ(all[all.size() - 5], L"D:\\Work\\Report.rar");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OptionalSwitchTable,
    ::testing::Values(
        OptionCase{"NoneAsked", [](auto&) {}, L"", {}},
        OptionCase{"ZeroNegativeAndEmptyAskNothing",
                   [](auto& r) {
                       r.recoveryPercent = -3;
                       r.exclusionList = WideText();
                       r.testAfterPacking = 2;
                   },
                   L"", {}},
        OptionCase{"VolumeSize", [](auto& r) { r.volumeSize = WideText{L"1950m"}; }, L" -v1950m", {L"-v1950m"}},
        // cmd.exe turns "%%cd:~,%" back into the one "%" it stands for.
        OptionCase{"RecoveryRecordInPercent", [](auto& r) { r.recoveryPercent = 3; }, L" -rr3%%cd:~,%", {}},
        OptionCase{"RecoveryVolumes", [](auto& r) { r.recoveryVolumes = WideText{L"3"}; }, L" -rv3", {L"-rv3"}},
        OptionCase{"RecoveryVolumesInPercent", [](auto& r) { r.recoveryVolumes = WideText{L"10%"}; }, L" -rv10%%cd:~,%",
                   {}},
        OptionCase{"TestAfterPacking", [](auto& r) { r.testAfterPacking = 1; }, L" -t", {L"-t"}},
        // The list is read as UTF-8 and names exactly what is left out; its path is quoted
        // as every path is.
        OptionCase{"ExclusionList", [](auto& r) { r.exclusionList = WideText{L"D:\\工作 1\\~packer-1-2.lst"}; },
                   L" -scfl -x@\"D:\\工作 1\\~packer-1-2.lst\"", {L"-scfl", L"-x@D:\\工作 1\\~packer-1-2.lst"}},
        // U+1F600, a surrogate pair, is written and split as it stands.
        OptionCase{"ExclusionListBeyondTheBasicPlane",
                   [](auto& r) { r.exclusionList = WideText{L"D:\\😀 1\\~packer-1-2.lst"}; },
                   L" -scfl -x@\"D:\\😀 1\\~packer-1-2.lst\"", {L"-scfl", L"-x@D:\\😀 1\\~packer-1-2.lst"}},
        OptionCase{"ExclusionListWithPercentNeutralised", [](auto& r) { r.exclusionList = WideText{L"D:\\100%OS%\\a.lst"}; },
                   L" -scfl -x@\"D:\\100%%cd:~,%OS%%cd:~,%\\a.lst\"", {}},
        OptionCase{"ValueOfVolumeSizeQuotedLikeThePassword", [](auto& r) { r.volumeSize = WideText{L"4g -df"}; },
                   L" -v\"4g -df\"", {L"-v4g -df"}},
        OptionCase{"AllInTheirOrder",
                   [](auto& r) {
                       r.volumeSize = WideText{L"4g"};
                       r.recoveryPercent = 10;
                       r.recoveryVolumes = WideText{L"2"};
                       r.exclusionList = WideText{L"D:\\a.lst"};
                       r.testAfterPacking = 1;
                   },
                   L" -v4g -rr10%%cd:~,% -rv2 -scfl -x@\"D:\\a.lst\" -t", {}}),
    [](const auto& info) { return std::string(info.param.name); });

// A request that asks for nothing more gives the line it always gave, to the byte.
TEST(OptionalSwitches, LeftOutMembersChangeNoByteOfTheLine) {
    ArchiverCommandRequest request = PackingRequest();
    request.exclusionList = WideText();
    EXPECT_EQ(ComposeArchiverCommand(request).units,
              L"C:\\Tools\\Packer\\data\\Rar.exe a -r -ep1 -hp38wf -s -m3 -mt8 -md64m "
              L"\"D:\\Work\\Report.rar\" \"D:\\Work\\Report\" -scuc "
              L"-zC:\\Tools\\Packer\\data\\注释.txt \"D:\\Work\\Report\"");
}

}  // namespace
