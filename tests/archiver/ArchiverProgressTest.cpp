// The percentage read from the archiver's output, however the output is cut into chunks.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "archiver/ArchiverProgress.h"
#include "support/FileBytes.h"
#include "support/Gbk.h"

namespace {

// Recorded from the Linux archiver packing a folder of three files (20 MB, 5 MB, 3 bytes).
const std::string kLinuxOutput =
    "\n"
    "RAR 7.01   Copyright (c) 1993-2024 Alexander Roshal   12 May 2024\n"
    "Trial version             Type 'rar -?' for help\n"
    "\n"
    "Evaluation copy. Please register.\n"
    "\n"
    "Creating solid archive t.rar\n"
    "\n"
    "Adding    item/c.txt                                                     \b\b\b\b  0%\b\b\b\b\b  OK \n"
    "Adding    item/a.bin                                                     \b\b\b\b 16%\b\b\b\b 33%\b\b\b\b 50%\b\b\b\b 67%\b\b\b\b 80%\b\b\b\b\b  OK \n"
    "Adding    item/b.bin                                                     \b\b\b\b 96%\b\b\b\b100%\b\b\b\b\b  OK \n"
    "Adding    item                                                           \b\b\b\b\b  OK \n"
    "Done\n";
const std::vector<int> kLinuxPercentages = {0, 16, 33, 50, 67, 80, 96, 100};

// Every percentage reported, feeding `output` in chunks of `size` bytes.
std::vector<int> PercentagesInChunks(const std::string& output, std::size_t size) {
    ArchiverProgress progress;
    std::vector<int> seen;
    for (std::size_t at = 0; at < output.size(); at += size)
        if (const std::optional<int> percent = progress.Read(BytesOf(output.substr(at, size)))) seen.push_back(*percent);
    return seen;
}

// A field is five bytes from the next, so a chunk of four bytes at most completes one.
TEST(ArchiverProgress, EveryPercentageOfTheRecordedOutputWhereverItIsCut) {
    for (std::size_t size = 1; size <= 4; ++size)
        EXPECT_EQ(PercentagesInChunks(kLinuxOutput, size), kLinuxPercentages) << "chunks of " << size;
}

TEST(ArchiverProgress, AChunkReportsTheLastPercentageItCompletes) {
    ArchiverProgress progress;
    EXPECT_EQ(progress.Read(BytesOf(kLinuxOutput)), 100);
    EXPECT_EQ(progress.Read(BytesOf("Done\n")), std::nullopt);
}

// The Windows build's lines, words in Chinese, in code page 936; names that hold a
// percentage, or bytes that look like one without the field's shape, are no progress.
TEST(ArchiverProgress, OnlyTheRewrittenFieldCounts) {
    struct Case {
        const wchar_t* output;
        std::vector<int> percentages;
    };
    const Case cases[] = {
        {L"正在添加  报告\\说明.txt      \b\b\b\b  7%\b\b\b\b 42%\b\b\b\b\b  完成\r\n", {7, 42}},
        {L"正在添加  报告\\50%.txt 100%  \b\b\b\b 61%\b\b\b\b\b  完成\r\n", {61}},
        {L"Adding  x\b\b\b\b 1000%\b\b\b\b101%\b\b\b\b 4 %\b\b\b\b   %\b\b\b\b\b  OK ", {}},
        {L"\b\b\b\b 99", {}},
    };
    for (const Case& c : cases) {
        const std::string output = StringOf(GbkBytes(c.output));
        EXPECT_EQ(PercentagesInChunks(output, 1), c.percentages) << Hex(BytesOf(output));
        const std::vector<int> last =
            c.percentages.empty() ? std::vector<int>{} : std::vector<int>{c.percentages.back()};
        EXPECT_EQ(PercentagesInChunks(output, output.size()), last) << Hex(BytesOf(output));
    }
}

}  // namespace
