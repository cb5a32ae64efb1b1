// packer.exe run on hostile names and settings with the recording stand-in as data\Rar.exe:
// after the program's quoting, cmd.exe's parsing and Rar.exe's own splitting, the archiver
// must receive exactly the arguments meant, one for one.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "job/files/TemporaryNames.h"
#include "support/Files.h"
#include "support/Gbk.h"
#include "support/PackerFixture.h"
#include "support/Recorded.h"
#include "support/WineDrive.h"

namespace {

// The archiver takes at most 64 threads; the program asks for one per logical processor.
std::wstring ThreadSwitch() {
    const DWORD processors = GetActiveProcessorCount(ALL_PROCESSOR_GROUPS);
    return L"-mt" + std::to_wstring(std::min<DWORD>(processors, 64));
}

// What the packing command means, argument by argument; no -hp for a blank password.
std::vector<std::wstring> Intended(const std::wstring& password, const std::wstring& archive,
                                   const std::wstring& item, const std::wstring& commentCopy) {
    std::vector<std::wstring> arguments{L"a", L"-r", L"-ep1"};
    if (!password.empty()) arguments.push_back(L"-hp" + password);
    for (const wchar_t* fixed : {L"-s", L"-m3"}) arguments.push_back(fixed);
    arguments.push_back(ThreadSwitch());
    arguments.push_back(L"-md64m");
    arguments.push_back(L"-dh");
    arguments.push_back(L"-ol");
    arguments.push_back(archive);
    arguments.push_back(item);
    arguments.push_back(L"-scuc");
    arguments.push_back(L"-z" + commentCopy);
    arguments.push_back(item);
    return arguments;
}

// The archiver writes a temporary archive beside the item, which appears under its real
// name only once complete, and reads the comment from a copy of the same attempt: the
// recorded arguments are those temporary names, which must lie in the item's folder, be
// plain ASCII and have nothing of the real name. WithTemporaryNames (support/Recorded.h)
// shows such names as these texts, and leaves any other name as it is.
constexpr wchar_t kTemporary[] = L"<temporary>";
constexpr wchar_t kCommentCopy[] = L"<comment copy>";

// A program folder, an items folder and an empty current folder in a folder of the test's own.
class RecordedRun : public PackerFixture {
protected:
    void Prepare(const char8_t* programFolder, const char8_t* password, const char8_t* nameShowsPassword) {
        ASSERT_NO_FATAL_FAILURE(MakePacker(Gbk(programFolder)));
        ASSERT_TRUE(WriteSettings(password, nameShowsPassword));
        ASSERT_TRUE(packer_->PlaceRecorder());
        ASSERT_TRUE(MakeFolder(current_));
    }

    std::optional<std::vector<std::wstring>> Recorded() const { return ReadRecordedArgs(packer_->Data()); }
};

struct ItemCase {
    const char* name;
    const char8_t* programFolder;
    const char8_t* iniPassword;  // as written in the settings file
    const char8_t* password;     // as the INI reader gives it: what -hp must carry
    const char8_t* nameShowsPassword;
    const char8_t* item;         // in the items folder
    bool isFolder;
    const char8_t* archive;      // in the items folder; null: a name Windows refuses, so none
};
void PrintTo(const ItemCase& c, std::ostream* out) { *out << c.name; }

class OneItem : public RecordedRun, public ::testing::WithParamInterface<ItemCase> {};

TEST_P(OneItem, ArchiverReceivesExactlyTheIntendedArguments) {
    const ItemCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(Prepare(c.programFolder, c.iniPassword, c.nameShowsPassword));
    ASSERT_TRUE(packer_->SetRecorderExit(0, true));
    ASSERT_EQ(PrivateProfileValue(packer_->Data() + Gbk(u8"\\压缩配置.ini"), u8"密码"), Gbk(c.password).Bytes())
        << "the settings file of the case does not hold the password the case means";
    const Text item = items_ + Text("\\") + Gbk(c.item);
    ASSERT_TRUE(c.isFolder ? MakeFolder(item) : WriteWholeFile(item, "item"));

    ASSERT_EQ(packer_->Run({item}, current_), 0);

    const auto recorded = WithTemporaryNames(Recorded(), WideOfGbk(items_) + L"\\");
    const auto intended = Intended(Wide(c.password), kTemporary, WideOfGbk(item), kCommentCopy);
    EXPECT_EQ(recorded, intended) << "received:\n" << ShownArguments(recorded) << "intended:\n" << ShownArguments(intended);
    // What the recorder wrote as the archive now stands under the archive's own name, and
    // the temporary archive is gone in either case.
    EXPECT_EQ(ListFolderWide(WideOfGbk(items_)),
              c.archive ? Sorted({Wide(c.item), Wide(c.archive)}) : std::vector<std::wstring>{Wide(c.item)});
    EXPECT_EQ(ListFolder(current_), "") << "cmd.exe ran more than the archiver";
}

INSTANTIATE_TEST_SUITE_P(
    Hostile, OneItem,
    ::testing::Values(
        ItemCase{"PercentInFileName", u8"packer", u8"38wf", u8"38wf", u8"真", u8"100%PATH%.txt", false,
                 u8"100%PATH%（密码：38wf）.rar"},
        ItemCase{"CmdCharactersInFileName", u8"packer", u8"38wf", u8"38wf", u8"真", u8"a&b ^c (1) !x 'y';z,=w.txt",
                 false, u8"a&b ^c (1) !x 'y';z,=w（密码：38wf）.rar"},
        ItemCase{"FullWidthFolder", u8"packer", u8"38wf", u8"38wf", u8"真", u8"Ｒｅｐｏｒｔ（１）", true,
                 u8"Ｒｅｐｏｒｔ（１）（密码：38wf）.rar"},
        // 東 乛 淺 end in the bytes 7C, 5E and 5C: "|", "^" and "\" to a byte scan.
        ItemCase{"TrailBytesInFileName", u8"packer", u8"38wf", u8"38wf", u8"真", u8"東乛淺.txt", false,
                 u8"東乛淺（密码：38wf）.rar"},
        ItemCase{"TrailByteBackslashEndsFolderName", u8"packer", u8"38wf", u8"38wf", u8"真", u8"数据淺", true,
                 u8"数据淺（密码：38wf）.rar"},
        ItemCase{"ProgramFolderWithBlanksAndPercent", u8"Program Files (x86) 100%OS%", u8"38wf", u8"38wf", u8"真",
                 u8"report.txt", false, u8"report（密码：38wf）.rar"},
        ItemCase{"PasswordWithBlank", u8"packer", u8"a b", u8"a b", u8"真", u8"report.txt", false,
                 u8"report（密码：a b）.rar"},
        ItemCase{"PasswordWithAmpersand", u8"packer", u8"a&calc", u8"a&calc", u8"真", u8"report.txt", false,
                 u8"report（密码：a&calc）.rar"},
        ItemCase{"PasswordWithPercent", u8"packer", u8"100%OS%", u8"100%OS%", u8"真", u8"report.txt", false,
                 u8"report（密码：100%OS%）.rar"},
        // A quote cannot be in a file name, so these passwords pack only with names that do
        // not show them.
        ItemCase{"PasswordWithQuote", u8"packer", u8"a\"b", u8"a\"b", u8"假", u8"report.txt", false,
                 u8"report.rar"},
        // A quote that ends the password early would leave "&" to cmd.exe.
        ItemCase{"PasswordBreakingOutOfQuotes", u8"packer", u8"a\"&echo x>pwned.txt&\"", u8"a\"&echo x>pwned.txt&\"",
                 u8"假", u8"report.txt", false, u8"report.rar"},
        // The INI reader drops one pair of enclosing quotes: five in the file are three in the password.
        ItemCase{"PasswordOfOnlyQuotes", u8"packer", u8"\"\"\"\"\"", u8"\"\"\"", u8"假", u8"report.txt", false,
                 u8"report.rar"},
        ItemCase{"EmptyPasswordGivesNoPasswordSwitch", u8"packer", u8"", u8"", u8"真", u8"report.txt", false,
                 u8"report.rar"},
        ItemCase{"NameWithoutPassword", u8"packer", u8"38wf", u8"38wf", u8"假", u8"report.txt", false,
                 u8"report.rar"},
        // Only 真 itself is yes.
        ItemCase{"EmptyNameFlag", u8"packer", u8"38wf", u8"38wf", u8"", u8"report.txt", false, u8"report.rar"},
        ItemCase{"NameFlagOne", u8"packer", u8"38wf", u8"38wf", u8"1", u8"report.txt", false, u8"report.rar"},
        ItemCase{"NameFlagTwiceYes", u8"packer", u8"38wf", u8"38wf", u8"真真", u8"report.txt", false,
                 u8"report.rar"}),
    [](const auto& info) { return std::string(info.param.name); });

// Without exactly one item there is nothing to pack: the archiver is not started (with an
// empty item path it would scan the whole current folder tree for a file of that name), and
// the program ends at once.
struct CountCase {
    const char* name;
    std::vector<const char*> arguments;  // names in the items folder; "" stays empty
    long exitCode;
};
void PrintTo(const CountCase& c, std::ostream* out) { *out << c.name; }

class RecordedRunTest : public RecordedRun {};

class NotOneItem : public RecordedRun, public ::testing::WithParamInterface<CountCase> {};

TEST_P(NotOneItem, ArchiverIsNotStarted) {
    ASSERT_NO_FATAL_FAILURE(Prepare(u8"packer", u8"38wf", u8"真"));
    ASSERT_TRUE(WriteWholeFile(items_ + Text("\\one.txt"), "1"));
    ASSERT_TRUE(WriteWholeFile(items_ + Text("\\two.txt"), "2"));
    std::vector<Text> arguments;
    for (const char* name : GetParam().arguments)
        arguments.push_back(*name ? items_ + Text("\\") + Text(name) : Text());

    const DWORD start = GetTickCount();
    ASSERT_EQ(packer_->Run(arguments, current_), GetParam().exitCode);

    EXPECT_LT(GetTickCount() - start, 20000u);
    EXPECT_EQ(ShownArguments(Recorded()), ShownArguments(std::nullopt));
    EXPECT_EQ(ListFolder(items_), "one.txt|two.txt");
    EXPECT_EQ(ListFolder(current_), "");
}

INSTANTIATE_TEST_SUITE_P(Arguments, NotOneItem,
                         ::testing::Values(CountCase{"None", {}, 0}, CountCase{"OneEmpty", {""}, 3},
                                           CountCase{"Two", {"one.txt", "two.txt"}, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

// A name that code page 936 cannot hold travels on the archiver's UTF-16 line as any other:
// the item by its full path, the temporary archive and the comment copy beside it under ASCII
// names of the same attempt; no list file, and the archiver runs where it always does.
struct UnheldCase {
    const char* name;
    const char8_t* folder;  // below the items folder, "" for none
    const char8_t* item;
    bool isFolder;
    const char8_t* archive;
};
void PrintTo(const UnheldCase& c, std::ostream* out) { *out << c.name; }

class NameGbkCannotHold : public RecordedRun, public ::testing::WithParamInterface<UnheldCase> {};

TEST_P(NameGbkCannotHold, ReachesTheArchiverOnItsLine) {
    const UnheldCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(Prepare(u8"packer", u8"38wf", u8"真"));
    ASSERT_TRUE(packer_->SetRecorderExit(0, true));
    const std::wstring folder = WideOfGbk(items_) + (*c.folder ? L"\\" + Wide(c.folder) : L"");
    if (*c.folder) {
        ASSERT_TRUE(CreateDirectoryW(folder.c_str(), nullptr));
    }
    const std::wstring item = folder + L"\\" + Wide(c.item);
    if (c.isFolder) {
        ASSERT_TRUE(CreateDirectoryW(item.c_str(), nullptr));
    } else {
        const HANDLE file = CreateFileW(item.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, 0, nullptr);
        ASSERT_NE(file, INVALID_HANDLE_VALUE);
        CloseHandle(file);
    }

    ASSERT_EQ(packer_->RunWide({item}, WideOfGbk(current_)), 0);

    const auto recorded = Recorded();
    ASSERT_NE(recorded, std::nullopt);
    ASSERT_EQ(recorded->size(), 15u) << ShownArguments(recorded);
    const std::wstring temporary = (*recorded)[10];
    ASSERT_EQ(temporary.rfind(folder + L"\\~packer-", 0), 0u) << Utf8Of(temporary);
    const std::optional<TemporaryName> name = ReadTemporaryName(std::wstring_view(temporary).substr(folder.size() + 1));
    ASSERT_TRUE(name && name->kind == TemporaryKind::Archive) << Utf8Of(temporary);
    const WideText into{folder + L"\\"};
    const WideText tag{name->tag};
    ASSERT_EQ(temporary, TemporaryPath(into, tag, TemporaryKind::Archive).units);
    const std::vector<std::wstring> intended{L"a",      L"-r",    L"-ep1",  L"-hp38wf", L"-s",    L"-m3",
                                             ThreadSwitch(), L"-md64m", L"-dh", L"-ol", temporary, item, L"-scuc",
                                             L"-z" + TemporaryPath(into, tag, TemporaryKind::CommentCopy).units, item};
    EXPECT_EQ(recorded, intended) << "received:\n" << ShownArguments(recorded) << "intended:\n" << ShownArguments(intended);
    // The archive stands under its own name; the temporary files are gone.
    EXPECT_EQ(ListFolderWide(folder), Sorted({Wide(c.item), Wide(c.archive)}));
    EXPECT_EQ(ListFolder(current_), "");
}

INSTANTIATE_TEST_SUITE_P(
    Names, NameGbkCannotHold,
    ::testing::Values(UnheldCase{"HangulFile", u8"", u8"한.txt", false, u8"한（密码：38wf）.rar"},
                      UnheldCase{"EmojiFolder", u8"", u8"🎉 party", true, u8"🎉 party（密码：38wf）.rar"},
                      UnheldCase{"ChineseNameInEmojiFolder", u8"🎉", u8"报告.docx", false, u8"报告（密码：38wf）.rar"}),
    [](const auto& info) { return std::string(info.param.name); });

// A path that is not even valid UTF-16 (a lone surrogate) names nothing: no archiver.
TEST_F(RecordedRunTest, InvalidUtf16NamesNothing) {
    ASSERT_NO_FATAL_FAILURE(Prepare(u8"packer", u8"38wf", u8"真"));
    ASSERT_EQ(packer_->RunWide({WideOfGbk(items_) + L"\\a\xD800" L"b.txt"}, WideOfGbk(current_)), 3);
    EXPECT_EQ(ShownArguments(Recorded()), ShownArguments(std::nullopt));
}

// An item that code page 936 holds reaches the archiver on its code page 936 line: the raw
// line, byte for byte, but for the attempt tag of the temporary archive and comment copy.
TEST_F(RecordedRunTest, ChineseNameGivesTheSameLineAsEver) {
    ASSERT_NO_FATAL_FAILURE(Prepare(u8"packer", u8"38wf", u8"真"));
    ASSERT_TRUE(packer_->SetRecorderExit(0, true));
    const Text item = items_ + Gbk(u8"\\报告 2024.docx");
    ASSERT_TRUE(WriteWholeFile(item, "report"));

    ASSERT_EQ(packer_->Run({item}, current_), 0);

    const std::optional<std::wstring> line = ReadRecordedCommandLine(packer_->Data());
    ASSERT_NE(line, std::nullopt);
    const std::wstring archive = (*Recorded())[10];
    const std::wstring data = WideOfGbk(packer_->Data());
    EXPECT_EQ(*line, data + L"\\Rar.exe a -r -ep1 -hp38wf -s -m3 " + ThreadSwitch() + L" -md64m -dh -ol \"" + archive +
                         L"\" \"" + WideOfGbk(item) + L"\" -scuc -z" + archive.substr(0, archive.size() - 4) + L".cmt \"" +
                         WideOfGbk(item) + L"\"");
}

// Only an archiver that ended with 0, or with 1 (a warning: some files could not be read,
// the rest are packed), has its archive published; after any other end, nothing is left
// under any name, the temporary archive included.
struct OutcomeCase {
    const char* name;
    unsigned exitCode;
    bool writes;       // the recorder leaves bytes where it was to write the archive
    bool published;
    long runExitCode;  // packer.exe's
};
void PrintTo(const OutcomeCase& c, std::ostream* out) { *out << c.name; }

class ArchiverOutcome : public RecordedRun, public ::testing::WithParamInterface<OutcomeCase> {};

TEST_P(ArchiverOutcome, ArchiveAppearsOnlyAfterSuccessOrWarning) {
    const OutcomeCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(Prepare(u8"packer", u8"38wf", u8"真"));
    ASSERT_TRUE(packer_->SetRecorderExit(c.exitCode, c.writes));
    ASSERT_TRUE(WriteWholeFile(items_ + Gbk(u8"\\报告.txt"), "item"));

    ASSERT_EQ(packer_->Run({items_ + Gbk(u8"\\报告.txt")}, current_), c.runExitCode);

    ASSERT_NE(Recorded(), std::nullopt);
    const std::string expected = c.published ? Gbk(u8"报告.txt").Bytes() + "|" + Gbk(u8"报告（密码：38wf）.rar").Bytes()
                                             : Gbk(u8"报告.txt").Bytes();
    EXPECT_EQ(ListFolder(items_), expected);
    EXPECT_EQ(ListFolder(current_), "");
}

INSTANTIATE_TEST_SUITE_P(
    ExitCodes, ArchiverOutcome,
    ::testing::Values(OutcomeCase{"Success", 0, true, true, 0}, OutcomeCase{"Warning", 1, true, true, 1},
                      OutcomeCase{"FatalErrorAfterPartialWrite", 2, true, false, 2},
                      OutcomeCase{"FileHeldWithoutSharing", 6, true, false, 2},
                      OutcomeCase{"BadCommandLine", 7, true, false, 2}, OutcomeCase{"UserBreak", 255, true, false, 2},
                      OutcomeCase{"SuccessWithoutArchive", 0, false, false, 2}),
    [](const auto& info) { return std::string(info.param.name); });

// A second archive never replaces or changes the first: it takes the next free name, as
// Windows names a second copy, also past a name taken by a folder.
TEST_F(RecordedRunTest, TakenNamesAreLeftAloneAndTheNextFreeNameIsTaken) {
    ASSERT_NO_FATAL_FAILURE(Prepare(u8"packer", u8"38wf", u8"真"));
    ASSERT_TRUE(packer_->SetRecorderExit(0, true));
    const Text item = items_ + Gbk(u8"\\报告.txt");
    ASSERT_TRUE(WriteWholeFile(item, "item"));
    ASSERT_TRUE(WriteWholeFile(items_ + Gbk(u8"\\报告（密码：38wf）.rar"), "first archive"));
    ASSERT_TRUE(MakeFolder(items_ + Gbk(u8"\\报告（密码：38wf）(2).rar")));

    ASSERT_EQ(packer_->Run({item}, current_), 0);
    ASSERT_EQ(packer_->Run({item}, current_), 0);

    EXPECT_EQ(ReadWholeFile(items_ + Gbk(u8"\\报告（密码：38wf）.rar")), "first archive");
    EXPECT_EQ(ListFolderWide(WideOfGbk(items_)),
              Sorted({Wide(u8"报告.txt"), Wide(u8"报告（密码：38wf）.rar"), Wide(u8"报告（密码：38wf）(2).rar"),
                      Wide(u8"报告（密码：38wf）(3).rar"), Wide(u8"报告（密码：38wf）(4).rar")}));
    EXPECT_EQ(ReadWholeFile(item), "item");
}

// An archive dropped with 文件名带密码 other than 真 names its own archive: the item is
// never overwritten.
TEST_F(RecordedRunTest, ArchiveDroppedUnderItsOwnNameIsLeftAlone) {
    ASSERT_NO_FATAL_FAILURE(Prepare(u8"packer", u8"38wf", u8"假"));
    ASSERT_TRUE(packer_->SetRecorderExit(0, true));
    const Text item = items_ + Text("\\x.rar");
    ASSERT_TRUE(WriteWholeFile(item, "the user's archive"));

    ASSERT_EQ(packer_->Run({item}, current_), 0);

    EXPECT_EQ(ReadWholeFile(item), "the user's archive");
    EXPECT_EQ(ListFolder(items_), "x(2).rar|x.rar");
}

// "/" separates like "\": a folder given with a trailing "/" is packed beside itself, not
// into itself, and reaches the archiver without the trailing separator, with which the
// Windows archiver would store the folder's contents without the folder's own level.
TEST_F(RecordedRunTest, TrailingSlashPacksBesideTheFolder) {
    ASSERT_NO_FATAL_FAILURE(Prepare(u8"packer", u8"38wf", u8"真"));
    ASSERT_TRUE(packer_->SetRecorderExit(0, true));
    ASSERT_TRUE(MakeFolder(items_ + Text("\\Report")));

    ASSERT_EQ(packer_->Run({items_ + Text("/Report/")}, current_), 0);

    const auto recorded = Recorded();
    ASSERT_NE(recorded, std::nullopt);
    EXPECT_EQ(recorded->back(), WideOfGbk(items_) + L"\\Report");
    EXPECT_EQ(ListFolderWide(WideOfGbk(items_)), Sorted({L"Report", Wide(u8"Report（密码：38wf）.rar")}));
    EXPECT_EQ(ListFolder(items_ + Text("\\Report")), "");
}

// A relative argument reaches the archiver as the full path of the item in the current
// folder: the Windows archiver reads a name starting with "-" as a switch and one starting
// with "@" as a list file, quoted or not.
TEST_F(RecordedRunTest, RelativeArgumentsReachTheArchiverAsFullPaths) {
    ASSERT_NO_FATAL_FAILURE(Prepare(u8"packer", u8"38wf", u8"假"));
    ASSERT_TRUE(packer_->SetRecorderExit(0, true));
    for (const char* name : {"-df", "@list", "sub"}) ASSERT_TRUE(MakeFolder(current_ + Text("\\") + Text(name)));
    const std::wstring current = WideOfGbk(current_);

    for (const auto& [argument, item] : std::vector<std::pair<const char*, std::wstring>>{
             {"-df", current + L"\\-df"}, {"@list", current + L"\\@list"}, {".\\sub\\..\\-df", current + L"\\-df"},
             {"sub\\", current + L"\\sub"}, {"..\\current\\sub", current + L"\\sub"}}) {
        ASSERT_EQ(packer_->Run({Text(argument)}, current_), 0) << argument;
        const auto recorded = Recorded();
        ASSERT_NE(recorded, std::nullopt) << argument;
        EXPECT_EQ(Utf8Of(recorded->back()), Utf8Of(item)) << argument;
        EXPECT_EQ(Utf8Of((*recorded)[recorded->size() - 4]), Utf8Of(item)) << argument;
    }
}

// Whatever encoding the user saved 注释.txt in, the archiver reads the same text from a
// UTF-16 copy with a byte-order mark (-scuc): the Windows archiver garbles a comment it reads
// as UTF-8.
TEST_F(RecordedRunTest, ArchiverReadsTheCommentAsUtf16InEveryEncoding) {
    ASSERT_NO_FATAL_FAILURE(Prepare(u8"packer", u8"38wf", u8"假"));
    ASSERT_TRUE(packer_->SetRecorderExit(0, true));
    const Text item = items_ + Text("\\report.txt");
    ASSERT_TRUE(WriteWholeFile(item, "report"));
    const char8_t* comment = u8"第一行\r\n第二行 & more";
    const std::string utf16 = Utf16WithMark(comment);

    for (const SavedAs& encoding : kEditorEncodings) {
        const std::string saved = encoding.encode(comment);
        ASSERT_TRUE(packer_->WriteComment(saved));
        ASSERT_EQ(packer_->Run({item}, current_), 0);
        EXPECT_EQ(Hex(ReadRecordedComment(packer_->Data()).value_or("")), Hex(utf16)) << Hex(saved);
        const auto recorded = Recorded();
        ASSERT_NE(recorded, std::nullopt);
        EXPECT_NE(std::find(recorded->begin(), recorded->end(), L"-scuc"), recorded->end());
        EXPECT_EQ(std::find(recorded->begin(), recorded->end(), L"-scfc"), recorded->end());
    }
    EXPECT_EQ(ListFolder(items_), "report(2).rar|report(3).rar|report(4).rar|report.rar|report.txt")
        << "a comment copy is left";
}

// A drive dropped as a whole (a USB stick, a mapped folder) has no folder to lie beside
// but itself: nothing is started and nothing written there.
TEST_F(RecordedRunTest, DriveRootIsNotPacked) {
    ASSERT_NO_FATAL_FAILURE(Prepare(u8"packer", u8"38wf", u8"真"));
    ASSERT_TRUE(packer_->SetRecorderExit(0, true));
    ASSERT_TRUE(WriteWholeFile(items_ + Text("\\on the stick.txt"), "x"));
    const WineDrive drive(L'q', items_);
    ASSERT_TRUE(drive.Mapped());
    ASSERT_EQ(ListFolder(Text("Q:\\")), "on the stick.txt");

    for (const char* root : {"Q:\\", "Q:", "Q:/", "q:\\\\"}) {
        ASSERT_EQ(packer_->Run({Text(root)}, current_), 3);
        EXPECT_EQ(ShownArguments(Recorded()), ShownArguments(std::nullopt)) << root;
    }
    EXPECT_EQ(ListFolder(items_), "on the stick.txt");
    EXPECT_EQ(ListFolder(current_), "");
}

}  // namespace
