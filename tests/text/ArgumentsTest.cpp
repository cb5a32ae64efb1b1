#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "support/Files.h"
#include "support/FileBytes.h"
#include "support/Gbk.h"
#include "support/Process.h"
#include "support/TempFolder.h"
#include "text/Arguments.h"

namespace {

// The units' bytes as they lie in memory.
Bytes UnitBytes(const WideText& wide) {
    const auto* first = reinterpret_cast<const std::uint8_t*>(wide.units.data());
    return Bytes{{first, first + wide.ByteCount()}};
}

struct SplitCase {
    const char* name;
    const wchar_t* commandLine;
    std::vector<std::wstring> entries;
};

void PrintTo(const SplitCase& c, std::ostream* out) { *out << c.name; }

class SplitTable : public ::testing::TestWithParam<SplitCase> {};

// Entries compare as whole strings, so a stored terminator would fail every case.
TEST_P(SplitTable, ReplacesListWithArgumentsAfterProgramPath) {
    const auto& c = GetParam();
    std::vector<WideText> list{WideText{L"left over"}, WideText{L"from before"}};
    EXPECT_EQ(SplitArguments(c.commandLine, list), static_cast<int>(c.entries.size()));
    ASSERT_EQ(list.size(), c.entries.size());
    for (std::size_t i = 0; i < list.size(); ++i) {
        EXPECT_EQ(list[i].units, c.entries[i]) << "entry " << i;
        EXPECT_EQ(list[i].ByteCount(), 2 * c.entries[i].size()) << "entry " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SplitTable,
    ::testing::Values(
        SplitCase{"NoArgument", L"\"C:\\My Tools\\packer.exe\"", {}},
        SplitCase{"NoArgumentTrailingBlank", L"packer.exe ", {}},
        SplitCase{"QuotedPathWithBlanks", L"packer.exe \"D:\\My Work\\report 1.docx\"", {L"D:\\My Work\\report 1.docx"}},
        SplitCase{"EmptyQuotedArgument", L"packer.exe \"\"", {L""}},
        SplitCase{"TwoPathsInOrder", L"packer.exe D:\\b.txt \"D:\\a b.txt\"", {L"D:\\b.txt", L"D:\\a b.txt"}},
        SplitCase{"EmptyArgumentAmongOthers", L"packer.exe a \"\" b", {L"a", L"", L"b"}},
        // 한 (U+D55C) has no code page 936 form; it stays UTF-16 here.
        SplitCase{"OutsideCodePage936", L"packer.exe D:\\한注.txt", {L"D:\\한注.txt"}},
        // U+1F600 is a surrogate pair; both units come through as they are.
        SplitCase{"BeyondTheBasicPlane", L"packer.exe \"D:\\😀 x.txt\" 😀", {L"D:\\😀 x.txt", L"😀"}},
        SplitCase{"Unsplittable", nullptr, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SplitArguments, EntryCarriesNoTerminator) {
    std::vector<WideText> list;
    ASSERT_EQ(SplitArguments(L"packer.exe ab", list), 1);
    EXPECT_EQ(Hex(UnitBytes(list[0])), "61 00 62 00");
}

// The real command line of a process, through GetCommandLineW: a child reports what it got.
std::string ArgumentsOfChild(const std::wstring& arguments) {
    TempFolder temp;
    const WideText probe = BuildPath(L"tests\\text\\arguments_probe.exe");
    EXPECT_EQ(RunAndWait(WideText{L"\"" + probe.units + L"\"" + arguments}, temp.Path()), 0);
    return StringOf(ReadWholeFile(temp / L"arguments.txt").value_or(BytesOf("no report")));
}

TEST(GetArguments, ReadsTheProcessCommandLine) {
    EXPECT_EQ(ArgumentsOfChild(L""), "0\n");
    EXPECT_EQ(ArgumentsOfChild(L" \"a b\" \"\" ab 한 😀"),
              "5\n"
              "61 00 20 00 62 00\n"
              "\n"
              "61 00 62 00\n"
              "5C D5\n"
              "3D D8 00 DE\n");
}

}  // namespace
