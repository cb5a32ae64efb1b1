// The switches a request asks for only when the settings say so: exactly what the composer
// writes, and what the archiver's own splitter makes of it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "archiver/ComposeArchiverCommand.h"
#include "rarargs/SplitRarCommandLine.h"
#include "support/Gbk.h"

namespace {

ArchiverCommandRequest PackingRequest() {
    ArchiverCommandRequest request;
    request.threads = 8;  // the processors the run counted
    request.archiver = AsWide(Text("C:\\Tools\\Packer\\data\\Rar.exe"));
    request.commentFile = AsWide(Gbk(u8"C:\\Tools\\Packer\\data\\注释.txt"));
    request.source = AsWide(Text("D:\\Work\\Report"));
    request.archivePath = AsWide(Text("D:\\Work\\Report.rar"));
    request.solid = 1;
    request.method = 3;
    request.password = AsWide(Text("38wf"));
    request.dictionaryMb = 64;
    request.recurse = 1;
    return request;
}

const std::string kBaseSwitches = "-r -ep1 -hp38wf -s -m3 -mt8 -md64m";

// What follows the fixed switches, up to the archive: the optional switches as written.
std::string AddedSwitches(const std::string& line) {
    const std::size_t begin = line.find(kBaseSwitches);
    const std::size_t end = line.find(" \"D:\\Work\\Report.rar\"");
    if (begin == std::string::npos || end == std::string::npos) return "<line not understood: " + line + ">";
    return line.substr(begin + kBaseSwitches.size(), end - begin - kBaseSwitches.size());
}

struct OptionCase {
    const char* name;
    void (*change)(ArchiverCommandRequest&);
    std::string written;               // between -md64m and the archive, as the line holds it
    std::vector<std::wstring> split;   // the same, as Rar.exe splits it (cmd.exe changes no byte
                                       // of a line without "%", so this is what the archiver gets)
};
void PrintTo(const OptionCase& c, std::ostream* out) { *out << c.name; }

class OptionalSwitchTable : public ::testing::TestWithParam<OptionCase> {};

TEST_P(OptionalSwitchTable, WritesEachValueAsOneArgumentOfItsSwitch) {
    const OptionCase& c = GetParam();
    ArchiverCommandRequest request = PackingRequest();
    c.change(request);

    const std::string line = AsGbk(ComposeArchiverCommand(request)).Bytes();

    EXPECT_EQ(AddedSwitches(line), c.written);
    if (line.find('%') != std::string::npos) return;
    const std::vector<std::wstring> all = SplitRarCommandLine(WideOfGbk(Text(line)));
    // Rar.exe a -r -ep1 -hp38wf -s -m3 -mt8 -md64m <added...> archive source -scuc -z... source
    ASSERT_GE(all.size(), 9u + 5u);
    const std::vector<std::wstring> added(all.begin() + 9, all.end() - 5);
    EXPECT_EQ(added, c.split);
    EXPECT_EQ(all[all.size() - 5], L"D:\\Work\\Report.rar");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OptionalSwitchTable,
    ::testing::Values(
        OptionCase{"NoneAsked", [](auto&) {}, "", {}},
        OptionCase{"ZeroNegativeAndEmptyAskNothing",
                   [](auto& r) {
                       r.recoveryPercent = -3;
                       r.excludeMasks = {AsWide(Text()), AsWide(Text())};
                       r.testAfterPacking = 2;
                   },
                   "", {}},
        OptionCase{"VolumeSize", [](auto& r) { r.volumeSize = AsWide(Text("1950m")); }, " -v1950m", {L"-v1950m"}},
        // cmd.exe turns "%%cd:~,%" back into the one "%" it stands for.
        OptionCase{"RecoveryRecordInPercent", [](auto& r) { r.recoveryPercent = 3; }, " -rr3%%cd:~,%", {}},
        OptionCase{"RecoveryVolumes", [](auto& r) { r.recoveryVolumes = WideText{L"3"}; }, " -rv3", {L"-rv3"}},
        OptionCase{"RecoveryVolumesInPercent", [](auto& r) { r.recoveryVolumes = WideText{L"10%"}; }, " -rv10%%cd:~,%",
                   {}},
        OptionCase{"TestAfterPacking", [](auto& r) { r.testAfterPacking = 1; }, " -t", {L"-t"}},
        OptionCase{"PlainNamesApplyInEveryFolder",
                   [](auto& r) { r.excludeMasks = {AsWide(Text("Thumbs.db")), AsWide(Gbk(u8"临时文件夹\\")), AsWide(Text("sub\\a.txt"))}; },
                   Gbk(u8" -x*\\Thumbs.db -x*\\临时文件夹\\ -x*\\sub\\a.txt").Bytes(),
                   {L"-x*\\Thumbs.db", Wide(u8"-x*\\临时文件夹\\"), L"-x*\\sub\\a.txt"}},
        OptionCase{"MaskStartingWithStarStaysAsTyped", [](auto& r) { r.excludeMasks = {AsWide(Text("*.tmp")), AsWide(Text("*"))}; },
                   " -x*.tmp -x*", {L"-x*.tmp", L"-x*"}},
        // -x@<file> reads a list file, a bare -x@ a list from standard input.
        OptionCase{"MaskStartingWithAtIsNoListFile", [](auto& r) { r.excludeMasks = {AsWide(Text("@list.txt")), AsWide(Text("@"))}; },
                   " -x*\\@list.txt -x*\\@", {L"-x*\\@list.txt", L"-x*\\@"}},
        OptionCase{"MaskLookingLikeASwitchStaysAMask", [](auto& r) { r.excludeMasks = {AsWide(Text("-df"))}; }, " -x*\\-df",
                   {L"-x*\\-df"}},
        OptionCase{"MaskWithBlankIsQuoted", [](auto& r) { r.excludeMasks = {AsWide(Text("my notes.txt"))}; },
                   " -x\"*\\my notes.txt\"", {L"-x*\\my notes.txt"}},
        OptionCase{"MaskBreakingOutOfQuotes", [](auto& r) { r.excludeMasks = {AsWide(Text("a\"&echo x>pwned.txt&\""))}; },
                   " -x\"*\\a\"\"&echo x>pwned.txt&\"\"\"", {L"-x*\\a\"&echo x>pwned.txt&\""}},
        OptionCase{"MaskWithPercentNeutralised", [](auto& r) { r.excludeMasks = {AsWide(Text("%PATH%"))}; },
                   " -x*\\%%cd:~,%PATH%%cd:~,%", {}},
        OptionCase{"ValueOfVolumeSizeQuotedLikeThePassword", [](auto& r) { r.volumeSize = AsWide(Text("4g -df")); },
                   " -v\"4g -df\"", {L"-v4g -df"}},
        OptionCase{"AllInTheirOrder",
                   [](auto& r) {
                       r.volumeSize = AsWide(Text("4g"));
                       r.recoveryPercent = 10;
                       r.recoveryVolumes = WideText{L"2"};
                       r.excludeMasks = {AsWide(Text("Thumbs.db")), AsWide(Text("*.tmp"))};
                       r.testAfterPacking = 1;
                   },
                   " -v4g -rr10%%cd:~,% -rv2 -x*\\Thumbs.db -x*.tmp -t", {}}),
    [](const auto& info) { return std::string(info.param.name); });

// A request that asks for nothing more gives the line it always gave, to the byte.
TEST(OptionalSwitches, LeftOutMembersChangeNoByteOfTheLine) {
    ArchiverCommandRequest request = PackingRequest();
    request.excludeMasks = {AsWide(Text())};
    EXPECT_EQ(AsGbk(ComposeArchiverCommand(request)),
              Gbk(u8"C:\\Tools\\Packer\\data\\Rar.exe a -r -ep1 -hp38wf -s -m3 -mt8 -md64m "
                  u8"\"D:\\Work\\Report.rar\" \"D:\\Work\\Report\" -scuc "
                  u8"-zC:\\Tools\\Packer\\data\\注释.txt \"D:\\Work\\Report\""));
}

}  // namespace
