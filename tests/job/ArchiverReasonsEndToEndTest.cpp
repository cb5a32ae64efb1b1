// Why an item got no archive where the archiver's exit code alone cannot tell: packer.exe run
// end to end with a data\Rar.exe that is there but no program, and with the recording
// stand-in printing the archiver's "cannot open" lines (the bridge's Linux archiver opens every
// file, and Wine enforces sharing only between Windows processes), about files of the item
// that this test holds open, removes or leaves as they are.
#include <windows.h>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "support/Files.h"
#include "support/Gbk.h"
#include "support/PackerFixture.h"
#include "win/UniqueHandle.h"

namespace {

constexpr long kItemNotPacked = 2;

class ArchiverReasons : public PackerFixture {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(PackerFixture::SetUp());
        ASSERT_NO_FATAL_FAILURE(MakePacker());
        ASSERT_TRUE(packer_->WriteSettings(Text("38wf"), Gbk(u8"真"), Gbk(u8"日志=真")));
        ASSERT_TRUE(MakeFolder(Item(u8"报告")));
        ASSERT_TRUE(WriteWholeFile(Item(u8"报告\\a.txt"), "a"));
        ASSERT_TRUE(WriteWholeFile(Item(u8"报告\\被占用.xlsx"), "held"));
    }

    // The log's last line after the time: item, archive, outcome, exit code.
    std::string LastLine() const {
        const LogLines log = ReadLog(packer_->Log());
        return log.lines.empty() ? std::string("(no log)") : log.lines.back();
    }
    std::string ExpectedLine(const char8_t* outcome, const char* exitCode) const {
        return Utf8Of(WideOfGbk(Item(u8"报告"))) + "\t" + Utf8(u8"压缩包：无") + "\t" + Utf8(u8"未压缩：") +
               Utf8(outcome) + "\t" + Utf8(u8"退出码：") + exitCode;
    }
};

// A Rar.exe cut short by a failed copy, emptied, or something else under its name: cmd.exe
// ends with 9009 as for a missing program, and the reason says to delete it, which brings
// back the one built in.
TEST_F(ArchiverReasons, ADamagedArchiverIsNamedAsSuchNotAsMissing) {
    const std::optional<std::string> program = ReadWholeFile(packer_->Program());
    ASSERT_TRUE(program && program->size() > 4096);
    struct Case {
        const char* name;
        std::string bytes;
    };
    const Case cases[] = {{"empty", ""}, {"cut short", program->substr(0, 4096)}, {"no program", "Rar.exe\r\n"}};
    const Text archiver = packer_->Data() + Text("\\Rar.exe");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(WriteWholeFile(archiver, c.bytes));
        EXPECT_EQ(packer_->Run({Item(u8"报告")}, items_), kItemNotPacked);
        EXPECT_EQ(LastLine(), ExpectedLine(u8"压缩程序无法运行：data\\Rar.exe 可能已损坏，删除它后再试", "9009"));
        EXPECT_EQ(ListFolder(items_), Listing({Gbk(u8"报告")}));
        // The damaged file is left for the user to delete; it is not the program's to replace.
        EXPECT_EQ(ReadWholeFile(archiver), c.bytes);
    }
}

// The Windows archiver ends with 6 for any file it could not open, after a line naming it;
// what the file is after the run tells the user why. The Chinese build's words are code page
// 936, the others' English: the file's path tells the same in both.
TEST_F(ArchiverReasons, ExitSixNamesWhatTheArchiverMetInTheFile) {
    ASSERT_TRUE(packer_->PlaceRecorder());
    ASSERT_TRUE(packer_->SetRecorderExit(6, true));
    const Text held = Item(u8"报告\\被占用.xlsx");
    const Text removed = Item(u8"报告\\已删除.log");  // listed by the archiver, gone before it was read
    const Text present = Item(u8"报告\\a.txt");       // let go again before the run ended
    // Held the way Excel holds an open workbook from another program: no sharing at all.
    const UniqueFileHandle holder(CreateFileW(WideOfGbk(held).c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    ASSERT_TRUE(holder);
    const auto english = [](const Text& file) {
        return "Cannot open " + file.Bytes() + "\r\nThe process cannot access the file.\r\n";
    };
    const auto chinese = [](const Text& file) {
        return GbkBytes(u8"无法打开 ") + file.Bytes() + GbkBytes(u8"\r\n另一个程序正在使用此文件，进程无法访问。\r\n");
    };
    const std::string creating = "\r\nCreating archive " + (items_ + Text("\\~packer-1-a.rar")).Bytes() + "\r\n\r\n";
    const std::string adding = "Adding    " + present.Bytes() + "      \b\b\b\b 50%\b\b\b\b\b  OK \r\n";
    struct Case {
        const char* name;
        std::string output;
        const char8_t* outcome;
        const Text* file;  // the file the reason names, with the system's words where it gives them
        bool systemText;
    };
    const Case cases[] = {
        {"held, English", creating + adding + english(held) + "WARNING: Cannot open 1 file\r\n",
         u8"有文件被其他程序占用", &held, true},
        {"held, Chinese", creating + adding + chinese(held), u8"有文件被其他程序占用", &held, true},
        {"removed, English", creating + english(removed) + adding, u8"有文件在压缩时被删除", &removed, false},
        {"removed, Chinese", creating + chinese(removed) + adding, u8"有文件在压缩时被删除", &removed, false},
        // The first file named tells.
        {"removed, then held", creating + chinese(removed) + chinese(held), u8"有文件在压缩时被删除", &removed, false},
        // A file that opens now, or a line naming no file of the item: only that some file failed.
        {"opens now", creating + english(present), u8"有文件无法打开", nullptr, false},
        {"no file named", creating + "WARNING: Cannot open 1 file\r\n", u8"有文件无法打开", nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(WriteWholeFile(packer_->Data() + Text("\\recorder-output.bin"), c.output));
        EXPECT_EQ(packer_->Run({Item(u8"报告")}, items_), kItemNotPacked);
        const std::string line = LastLine();
        const std::string expected = ExpectedLine(c.outcome, "6");
        if (!c.file) {
            EXPECT_EQ(line, expected);
        } else {
            // The reason, "：" and the file's full path, then the system's words in brackets.
            std::string tail = "\t";
            tail += Utf8(u8"退出码：6");
            std::string head = expected.substr(0, expected.size() - tail.size());
            head += Utf8(u8"：");
            head += Utf8Of(WideOfGbk(*c.file));
            ASSERT_GE(line.size(), head.size() + tail.size()) << line;
            EXPECT_EQ(line.substr(0, head.size()), head);
            EXPECT_EQ(line.substr(line.size() - tail.size()), tail);
            const std::string words = line.substr(head.size(), line.size() - head.size() - tail.size());
            const std::string open = Utf8(u8"（");
            const std::string close = Utf8(u8"）");
            if (c.systemText) {
                EXPECT_GT(words.size(), open.size() + close.size()) << line;
                EXPECT_EQ(words.rfind(open, 0), 0u) << line;
                EXPECT_TRUE(words.ends_with(close)) << line;
            } else {
                EXPECT_EQ(words, "") << line;
            }
        }
        // The partial archive the archiver left is removed, as after any failure.
        EXPECT_EQ(ListFolder(items_), Listing({Gbk(u8"报告")}));
    }
}

}  // namespace
