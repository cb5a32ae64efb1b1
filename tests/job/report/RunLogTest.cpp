// The log file: one line added per call, whole or not at all, trimmed from the front, and
// never a line lost when several instances write at once.
#include <windows.h>

#include <gtest/gtest.h>

#include <atomic>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "job/report/RunLog.h"
#include "support/Files.h"
#include "support/Gbk.h"
#include "support/TempFolder.h"
#include "win/UniqueHandle.h"

namespace {

const std::string kMark = "\xEF\xBB\xBF";

Bytes B(const std::string& bytes) { return Bytes{{bytes.begin(), bytes.end()}}; }
std::string S(const Bytes& bytes) { return std::string(bytes.data.begin(), bytes.data.end()); }

struct TrimCase {
    const char* name;
    std::string log;
    std::string line;
    std::size_t limit;
    std::string expected;
};
void PrintTo(const TrimCase& c, std::ostream* out) { *out << c.name; }

class LogWithLineTable : public ::testing::TestWithParam<TrimCase> {};

TEST_P(LogWithLineTable, AddsTheLineBehindTheNewestWholeLinesThatFit) {
    const TrimCase& c = GetParam();
    const std::string content = S(LogWithLine(B(c.log), B(c.line), c.limit));
    EXPECT_EQ(content, c.expected);
    EXPECT_TRUE(content.size() < c.limit || content == kMark + c.line) << content.size();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LogWithLineTable,
    ::testing::Values(
        TrimCase{"NewLogGetsTheMark", "", "a\r\n", 100, kMark + "a\r\n"},
        TrimCase{"MarkKeptOnce", kMark + "x\r\n", "a\r\n", 100, kMark + "x\r\na\r\n"},
        TrimCase{"LogWithoutMarkGetsIt", "x\r\n", "a\r\n", 100, kMark + "x\r\na\r\n"},
        TrimCase{"LastLineLeftOpenByAnEditor", kMark + "x", "a\r\n", 100, kMark + "x\r\na\r\n"},
        // 3 + 15 + 5 = 23 bytes: the oldest line goes, 18 remain.
        TrimCase{"OldestLineGoes", kMark + "111\r\n222\r\n333\r\n", "444\r\n", 20, kMark + "222\r\n333\r\n444\r\n"},
        // Under the limit: a log of exactly its size is one byte too many.
        TrimCase{"ExactlyTheLimitIsTooMuch", kMark + "1111\r\n22\r\n", "3\r\n", 16, kMark + "22\r\n3\r\n"},
        TrimCase{"OneByteUnderStays", kMark + "1111\r\n22\r\n", "3\r\n", 17, kMark + "1111\r\n22\r\n3\r\n"},
        TrimCase{"LfOnlyLines", "1\n2\n3\n", "4\n", 10, kMark + "2\n3\n4\n"},
        TrimCase{"LineAloneTooLong", kMark + "1\r\n2\r\n", "0123456789\r\n", 10, kMark + "0123456789\r\n"},
        // A line holding GBK or UTF-8 bytes is cut only at its line break.
        TrimCase{"MultiByteLinesStayWhole", kMark + "\xE6\x97\xA5\xE5\xBF\x97\r\n\xE5\xAE\x8C\r\n", "a\r\n", 14,
                 kMark + "\xE5\xAE\x8C\r\na\r\n"}),
    [](const auto& info) { return std::string(info.param.name); });

class LogFile : public ::testing::Test {
protected:
    TempFolder temp_;
    const WideText log_ = temp_ / L"日志.txt";
};

TEST_F(LogFile, FirstLineMakesTheLogAndLeavesNoOtherFile) {
    ASSERT_TRUE(AppendToLog(log_, B("first\r\n")));
    ASSERT_TRUE(AppendToLog(log_, B("second\r\n")));

    EXPECT_EQ(ReadWholeFile(log_), BytesOf(kMark + "first\r\nsecond\r\n"));
    EXPECT_EQ(ListFolder(temp_.Path()), L"日志.txt");
}

// The real limit: a log near 1 MB keeps its newest whole lines and stays under it.
TEST_F(LogFile, StaysUnderOneMegabyte) {
    std::string old = kMark;
    for (unsigned i = 0; old.size() < kLogLimitBytes - 20; ++i) old += "line " + std::to_string(100000 + i) + "\r\n";
    ASSERT_TRUE(WriteWholeFile(log_, BytesOf(old)));
    const std::string line = "the newest line, which is longer than any old one\r\n";

    ASSERT_TRUE(AppendToLog(log_, B(line)));

    const std::string log = StringOf(ReadWholeFile(log_).value_or(Bytes()));
    EXPECT_LT(log.size(), kLogLimitBytes);
    EXPECT_GT(log.size(), kLogLimitBytes - 100);
    ASSERT_EQ(log.substr(0, 3), kMark);
    EXPECT_EQ(log.substr(log.size() - line.size()), line);
    const std::string kept = log.substr(3, log.size() - 3 - line.size());
    EXPECT_EQ(kept.substr(0, 5), "line ");
    EXPECT_EQ(old.substr(old.size() - kept.size()), kept) << "not the newest old lines";
}

// Several instances at once: every line arrives exactly once, none is cut or merged.
TEST_F(LogFile, WritersAtTheSameTimeLoseNoLine) {
    constexpr int kWriters = 6;
    constexpr int kLinesEach = 15;
    std::atomic<int> failed{0};
    std::vector<std::thread> writers;
    for (int w = 0; w < kWriters; ++w)
        writers.emplace_back([&, w] {
            for (int i = 0; i < kLinesEach; ++i)
                if (!AppendToLog(log_, B("writer " + std::to_string(w) + " line " + std::to_string(i) + "\r\n")))
                    ++failed;
        });
    for (std::thread& writer : writers) writer.join();

    EXPECT_EQ(failed, 0);
    const std::string log = StringOf(ReadWholeFile(log_).value_or(Bytes()));
    ASSERT_EQ(log.substr(0, 3), kMark);
    std::multiset<std::string> lines;
    for (std::size_t start = 3; start < log.size();) {
        const std::size_t end = log.find("\r\n", start);
        ASSERT_NE(end, std::string::npos) << "a line without its end";
        lines.insert(log.substr(start, end - start));
        start = end + 2;
    }
    std::multiset<std::string> expected;
    for (int w = 0; w < kWriters; ++w)
        for (int i = 0; i < kLinesEach; ++i) expected.insert("writer " + std::to_string(w) + " line " + std::to_string(i));
    EXPECT_EQ(lines, expected);
    EXPECT_EQ(ListFolder(temp_.Path()), L"日志.txt");
}

// The lock is honoured: while another holds it, the line waits; once it is free, it goes in.
TEST_F(LogFile, WaitsForTheLockHolder) {
    ASSERT_TRUE(AppendToLog(log_, B("first\r\n")));
    UniqueFileHandle held(CreateFileW((log_ + WideText{L".lock"}).CStr(), GENERIC_READ | GENERIC_WRITE | DELETE, 0, nullptr,
                                      OPEN_ALWAYS, FILE_FLAG_DELETE_ON_CLOSE, nullptr));
    ASSERT_TRUE(held);
    std::thread release([&] {
        Sleep(700);
        held.reset();
    });

    const DWORD start = GetTickCount();
    const bool appended = AppendToLog(log_, B("second\r\n"));
    const DWORD waited = GetTickCount() - start;
    release.join();

    EXPECT_TRUE(appended);
    EXPECT_GE(waited, 500u);
    EXPECT_EQ(ReadWholeFile(log_), BytesOf(kMark + "first\r\nsecond\r\n"));
}

// A log an editor holds open without sharing it cannot be read: it is left as it is rather
// than replaced by the new line alone.
TEST_F(LogFile, LogThatCannotBeReadIsLeftAsItIs) {
    ASSERT_TRUE(AppendToLog(log_, B("first\r\n")));
    {
        const UniqueFileHandle editor(
            CreateFileW(log_.CStr(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr));
        ASSERT_TRUE(editor);

        EXPECT_FALSE(AppendToLog(log_, B("second\r\n")));
    }
    EXPECT_EQ(ReadWholeFile(log_), BytesOf(kMark + "first\r\n"));
    EXPECT_EQ(ListFolder(temp_.Path()), L"日志.txt");
}

}  // namespace
