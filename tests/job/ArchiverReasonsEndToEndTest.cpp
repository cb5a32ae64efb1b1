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
        ASSERT_TRUE(packer_->WriteSettings(L"38wf", L"真", L"日志=真"));
        ASSERT_TRUE(MakeFolder(Item(L"报告")));
        ASSERT_TRUE(WriteWholeFile(Item(L"报告\\a.txt"), BytesOf("a")));
        ASSERT_TRUE(WriteWholeFile(Item(L"报告\\被占用.xlsx"), BytesOf("held")));
    }

    std::wstring ExpectedLine(const wchar_t* outcome, const wchar_t* exitCode) const {
        return Item(L"报告").units + L"\t压缩包：无\t未压缩：" + outcome + L"\t退出码：" + exitCode;
    }
};

// A Rar.exe cut short by a failed copy, emptied, or something else under its name: cmd.exe
// ends with 9009 as for a missing program, and the reason says to delete it, which brings
// back the one built in.
TEST_F(ArchiverReasons, ADamagedArchiverIsNamedAsSuchNotAsMissing) {
    const std::optional<Bytes> program = ReadWholeFile(packer_->Program());
    ASSERT_TRUE(program && program->Size() > 4096);
    struct Case {
        const char* name;
        Bytes bytes;
    };
    const Case cases[] = {
        {"empty", Bytes()}, {"cut short", BytesOf(ViewOf(*program).substr(0, 4096))}, {"no program", BytesOf("Rar.exe\r\n")}};
    const WideText archiver = packer_->Data() / L"Rar.exe";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(WriteWholeFile(archiver, c.bytes));
        EXPECT_EQ(packer_->Run({Item(L"报告")}, items_), kItemNotPacked);
        EXPECT_EQ(LastLogLine(), ExpectedLine(L"压缩程序无法运行：data\\Rar.exe 可能已损坏，删除它后再试", L"9009"));
        EXPECT_EQ(ListFolder(items_), Listing({L"报告"}));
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
    const WideText held = Item(L"报告\\被占用.xlsx");
    const WideText removed = Item(L"报告\\已删除.log");  // listed by the archiver, gone before it was read
    const WideText present = Item(L"报告\\a.txt");       // let go again before the run ended
    // Held the way Excel holds an open workbook from another program: no sharing at all.
    const UniqueFileHandle holder(CreateFileW(held.units.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    ASSERT_TRUE(holder);
    const auto english = [](const WideText& file) {
        return BytesOf("Cannot open ") + GbkBytes(file.units) + BytesOf("\r\nThe process cannot access the file.\r\n");
    };
    const auto chinese = [](const WideText& file) {
        return GbkBytes(L"无法打开 ") + GbkBytes(file.units) + GbkBytes(L"\r\n另一个程序正在使用此文件，进程无法访问。\r\n");
    };
    // What the archiver prints is code page 936, its paths too.
    const Bytes creating =
        BytesOf("\r\nCreating archive ") + GbkBytes((items_ / L"~packer-1-a.rar").units) + BytesOf("\r\n\r\n");
    const Bytes adding =
        BytesOf("Adding    ") + GbkBytes(present.units) + BytesOf("      \b\b\b\b 50%\b\b\b\b\b  OK \r\n");
    struct Case {
        const char* name;
        Bytes output;
        const wchar_t* outcome;
        const WideText* file;  // the file the reason names, with the system's words where it gives them
        bool systemText;
    };
    const Case cases[] = {
        {"held, English", creating + adding + english(held) + BytesOf("WARNING: Cannot open 1 file\r\n"),
         L"有文件被其他程序占用", &held, true},
        {"held, Chinese", creating + adding + chinese(held), L"有文件被其他程序占用", &held, true},
        {"removed, English", creating + english(removed) + adding, L"有文件在压缩时被删除", &removed, false},
        {"removed, Chinese", creating + chinese(removed) + adding, L"有文件在压缩时被删除", &removed, false},
        // The first file named tells.
        {"removed, then held", creating + chinese(removed) + chinese(held), L"有文件在压缩时被删除", &removed, false},
        // A file that opens now, or a line naming no file of the item: only that some file failed.
        {"opens now", creating + english(present), L"有文件无法打开", nullptr, false},
        {"no file named", creating + BytesOf("WARNING: Cannot open 1 file\r\n"), L"有文件无法打开", nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(WriteWholeFile(packer_->Data() / L"recorder-output.bin", c.output));
        EXPECT_EQ(packer_->Run({Item(L"报告")}, items_), kItemNotPacked);
        const std::wstring line = LastLogLine();
        const std::wstring expected = ExpectedLine(c.outcome, L"6");
        if (!c.file) {
            EXPECT_EQ(line, expected);
        } else {
            // The reason, "：" and the file's full path, then the system's words in brackets.
            const std::wstring tail = L"\t退出码：6";
            const std::wstring head = expected.substr(0, expected.size() - tail.size()) + L"：" + c.file->units;
            ASSERT_GE(line.size(), head.size() + tail.size()) << line;
            EXPECT_EQ(line.substr(0, head.size()), head);
            EXPECT_EQ(line.substr(line.size() - tail.size()), tail);
            const std::wstring words = line.substr(head.size(), line.size() - head.size() - tail.size());
            const std::wstring open = L"（";
            const std::wstring close = L"）";
            if (c.systemText) {
                EXPECT_GT(words.size(), open.size() + close.size()) << line;
                EXPECT_EQ(words.rfind(open, 0), 0u) << line;
                EXPECT_TRUE(words.ends_with(close)) << line;
            } else {
                EXPECT_EQ(words, L"") << line;
            }
        }
        // The partial archive the archiver left is removed, as after any failure.
        EXPECT_EQ(ListFolder(items_), Listing({L"报告"}));
    }
}

}  // namespace
