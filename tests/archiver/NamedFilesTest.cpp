// The paths the archiver's output names outside its progress: a table of outputs as the
// Windows archiver's builds print them (English, and the Chinese build's GBK words), the
// Linux archiver's behind the bridge, and outputs cut into chunks anywhere.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "archiver/NamedFiles.h"
#include "support/FileBytes.h"
#include "support/Gbk.h"

namespace {

// 淺 is 9C 5C in code page 936: its trail byte is a backslash, so "淺\\" holds the two bytes of
// a share's start, which only a byte-wise search would take for one.
struct OutputCase {
    const char* name;
    std::string output;               // the console's bytes
    std::vector<std::wstring> paths;
};
void PrintTo(const OutputCase& c, std::ostream* out) { *out << c.name; }

std::vector<std::wstring> UnitsOf(const std::vector<WideText>& paths) {
    std::vector<std::wstring> units;
    for (const WideText& path : paths) units.push_back(path.units);
    return units;
}

// What the Chinese build prints: its words and the paths in code page 936.
std::string PrintedInGbk(std::wstring_view text) { return StringOf(GbkBytes(text)); }

class NamedFilesOutput : public ::testing::TestWithParam<OutputCase> {};

TEST_P(NamedFilesOutput, NamesTheFilesOnLinesOfTheirOwn) {
    const OutputCase& c = GetParam();
    NamedFiles whole;
    whole.Read(BytesOf(c.output));
    EXPECT_EQ(UnitsOf(whole.Paths()), c.paths);
    // The same output in chunks of every size from 1 byte: a line cut anywhere reads the same.
    for (std::size_t size = 1; size < 9; ++size) {
        NamedFiles cut;
        for (std::size_t at = 0; at < c.output.size(); at += size) cut.Read(BytesOf(c.output.substr(at, size)));
        EXPECT_EQ(UnitsOf(cut.Paths()), c.paths) << "chunks of " << size;
    }
}

const std::string kAdding = "Adding    D:\\Work\\Report\\a.txt        \b\b\b\b 42%\b\b\b\b\b  OK \r\n";

INSTANTIATE_TEST_SUITE_P(
    Outputs, NamedFilesOutput,
    ::testing::Values(
        OutputCase{"English", "\r\nCreating archive D:\\Work\\~packer-1-a.rar\r\n\r\n" + kAdding +
                                  "Cannot open D:\\Work\\Report\\b.txt\r\n"
                                  "The process cannot access the file because it is being used by another process.\r\n" +
                                  kAdding + "WARNING: Cannot open 1 file\r\nDone\r\n",
                   {L"D:\\Work\\~packer-1-a.rar", L"D:\\Work\\Report\\b.txt"}},
        OutputCase{"ChineseBuild",
                   PrintedInGbk(L"\r\n正在创建压缩文件 D:\\工作\\~packer-1-a.rar\r\n\r\n无法打开 D:\\工作\\报告\\淺\\淺宁.txt\r\n"
                                L"另一个程序正在使用此文件，进程无法访问。\r\n警告：无法打开 1 个文件\r\n"),
                   {L"D:\\工作\\~packer-1-a.rar", L"D:\\工作\\报告\\淺\\淺宁.txt"}},
        OutputCase{"Share", "Cannot open \\\\server\\share\\Report\\b.txt\n", {L"\\\\server\\share\\Report\\b.txt"}},
        // No path here: a "淺\\" inside words starts none.
        OutputCase{"TrailByteBackslash", PrintedInGbk(L"文件淺\\x\r\n"), {}},
        // Trailing blanks are the line's, not the name's; a last line without its end counts.
        OutputCase{"LastLineWithoutEnd", "Cannot open D:\\Work\\Report\\b.txt   ", {L"D:\\Work\\Report\\b.txt"}},
        // The Linux archiver behind the bridge prints Unix paths: nothing there names a Windows file.
        OutputCase{"Bridge", "Cannot open /tmp/rt/it/sub/b.txt\nPermission denied\n", {}},
        // Only progress lines: every file was packed.
        OutputCase{"OnlyPacked", kAdding + kAdding + "Done\r\n", {}}));

TEST(NamedFiles, KeepsOnlyTheFirstNamedFiles) {
    NamedFiles named;
    for (int i = 0; i < 1000; ++i) named.Read(BytesOf("Cannot open D:\\Work\\f" + std::to_string(i) + ".txt\r\n"));
    const std::vector<WideText> paths = named.Paths();
    ASSERT_EQ(paths.size(), NamedFiles::kMostNamed);
    EXPECT_EQ(paths.front().units, L"D:\\Work\\f0.txt");
    EXPECT_EQ(paths.back().units, L"D:\\Work\\f" + std::to_wstring(NamedFiles::kMostNamed - 1) + L".txt");
}

}  // namespace
