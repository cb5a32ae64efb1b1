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
    void Prepare(const wchar_t* programFolder, const wchar_t* password, const wchar_t* nameShowsPassword) {
        ASSERT_NO_FATAL_FAILURE(MakePacker(programFolder));
        ASSERT_TRUE(WriteSettings(password, nameShowsPassword));
        ASSERT_TRUE(packer_->PlaceRecorder());
        ASSERT_TRUE(MakeFolder(current_));
    }

    std::optional<std::vector<std::wstring>> Recorded() const { return ReadRecordedArgs(packer_->Data()); }
};

struct ItemCase {
    const char* name;
    const wchar_t* programFolder;
    const wchar_t* iniPassword;  // as written in the settings file
    const wchar_t* password;     // as the INI reader gives it: what -hp must carry
    const wchar_t* nameShowsPassword;
    const wchar_t* item;         // in the items folder
    bool isFolder;
    const wchar_t* archive;      // in the items folder; null: a name Windows refuses, so none
};
void PrintTo(const ItemCase& c, std::ostream* out) { *out << c.name; }

class OneItem : public RecordedRun, public ::testing::WithParamInterface<ItemCase> {};

TEST_P(OneItem, ArchiverReceivesExactlyTheIntendedArguments) {
    const ItemCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(Prepare(c.programFolder, c.iniPassword, c.nameShowsPassword));
    ASSERT_TRUE(packer_->SetRecorderExit(0, true));
    ASSERT_EQ(PrivateProfileValue(packer_->Data() / L"压缩配置.ini", L"密码"), c.password)
        << "the settings file of the case does not hold the password the case means";
    const WideText item = items_ / c.item;
    ASSERT_TRUE(c.isFolder ? MakeFolder(item) : WriteWholeFile(item, BytesOf("item")));

    ASSERT_EQ(packer_->Run({item}, current_), 0);

    const auto recorded = WithTemporaryNames(Recorded(), items_.units + L"\\");
    const auto intended = Intended(std::wstring(c.password), kTemporary, item.units, kCommentCopy);
    EXPECT_EQ(recorded, intended) << "received:\n" << ShownArguments(recorded) << "intended:\n" << ShownArguments(intended);
    // What the recorder wrote as the archive now stands under the archive's own name, and
    // the temporary archive is gone in either case.
    EXPECT_EQ(ListFolderNames(items_),
              c.archive ? Sorted({std::wstring(c.item), std::wstring(c.archive)}) : std::vector<std::wstring>{std::wstring(c.item)});
    EXPECT_EQ(ListFolder(current_), L"") << "cmd.exe ran more than the archiver";
}

INSTANTIATE_TEST_SUITE_P(
    Hostile, OneItem,
    ::testing::Values(
        ItemCase{"PercentInFileName", L"packer", L"38wf", L"38wf", L"真", L"100%PATH%.txt", false,
                 L"100%PATH%（密码：38wf）.rar"},
        ItemCase{"CmdCharactersInFileName", L"packer", L"38wf", L"38wf", L"真", L"a&b ^c (1) !x 'y';z,=w.txt",
                 false, L"a&b ^c (1) !x 'y';z,=w（密码：38wf）.rar"},
        ItemCase{"FullWidthFolder", L"packer", L"38wf", L"38wf", L"真", L"Ｒｅｐｏｒｔ（１）", true,
                 L"Ｒｅｐｏｒｔ（１）（密码：38wf）.rar"},
        // 東 乛 淺 end in the bytes 7C, 5E and 5C: "|", "^" and "\" to a byte scan.
        ItemCase{"TrailBytesInFileName", L"packer", L"38wf", L"38wf", L"真", L"東乛淺.txt", false,
                 L"東乛淺（密码：38wf）.rar"},
        ItemCase{"TrailByteBackslashEndsFolderName", L"packer", L"38wf", L"38wf", L"真", L"数据淺", true,
                 L"数据淺（密码：38wf）.rar"},
        ItemCase{"ProgramFolderWithBlanksAndPercent", L"Program Files (x86) 100%OS%", L"38wf", L"38wf", L"真",
                 L"report.txt", false, L"report（密码：38wf）.rar"},
        ItemCase{"PasswordWithBlank", L"packer", L"a b", L"a b", L"真", L"report.txt", false,
                 L"report（密码：a b）.rar"},
        ItemCase{"PasswordWithAmpersand", L"packer", L"a&calc", L"a&calc", L"真", L"report.txt", false,
                 L"report（密码：a&calc）.rar"},
        ItemCase{"PasswordWithPercent", L"packer", L"100%OS%", L"100%OS%", L"真", L"report.txt", false,
                 L"report（密码：100%OS%）.rar"},
        // A quote cannot be in a file name, so these passwords pack only with names that do
        // not show them.
        ItemCase{"PasswordWithQuote", L"packer", L"a\"b", L"a\"b", L"假", L"report.txt", false,
                 L"report.rar"},
        // A quote that ends the password early would leave "&" to cmd.exe.
        ItemCase{"PasswordBreakingOutOfQuotes", L"packer", L"a\"&echo x>pwned.txt&\"", L"a\"&echo x>pwned.txt&\"",
                 L"假", L"report.txt", false, L"report.rar"},
        // The INI reader drops one pair of enclosing quotes: five in the file are three in the password.
        ItemCase{"PasswordOfOnlyQuotes", L"packer", L"\"\"\"\"\"", L"\"\"\"", L"假", L"report.txt", false,
                 L"report.rar"},
        ItemCase{"EmptyPasswordGivesNoPasswordSwitch", L"packer", L"", L"", L"真", L"report.txt", false,
                 L"report.rar"},
        ItemCase{"NameWithoutPassword", L"packer", L"38wf", L"38wf", L"假", L"report.txt", false,
                 L"report.rar"},
        // Only 真 itself is yes.
        ItemCase{"EmptyNameFlag", L"packer", L"38wf", L"38wf", L"", L"report.txt", false, L"report.rar"},
        ItemCase{"NameFlagOne", L"packer", L"38wf", L"38wf", L"1", L"report.txt", false, L"report.rar"},
        ItemCase{"NameFlagTwiceYes", L"packer", L"38wf", L"38wf", L"真真", L"report.txt", false,
                 L"report.rar"}),
    [](const auto& info) { return std::string(info.param.name); });

// Without exactly one item there is nothing to pack: the archiver is not started (with an
// empty item path it would scan the whole current folder tree for a file of that name), and
// the program ends at once.
struct CountCase {
    const char* name;
    std::vector<const wchar_t*> arguments;  // names in the items folder; "" stays empty
    long exitCode;
};
void PrintTo(const CountCase& c, std::ostream* out) { *out << c.name; }

class RecordedRunTest : public RecordedRun {};

class NotOneItem : public RecordedRun, public ::testing::WithParamInterface<CountCase> {};

TEST_P(NotOneItem, ArchiverIsNotStarted) {
    ASSERT_NO_FATAL_FAILURE(Prepare(L"packer", L"38wf", L"真"));
    ASSERT_TRUE(WriteWholeFile(items_ / L"one.txt", BytesOf("1")));
    ASSERT_TRUE(WriteWholeFile(items_ / L"two.txt", BytesOf("2")));
    std::vector<WideText> arguments;
    for (const wchar_t* name : GetParam().arguments)
        arguments.push_back(*name ? items_ / name : WideText());

    const DWORD start = GetTickCount();
    ASSERT_EQ(packer_->Run(arguments, current_), GetParam().exitCode);

    EXPECT_LT(GetTickCount() - start, 20000u);
    EXPECT_EQ(ShownArguments(Recorded()), ShownArguments(std::nullopt));
    EXPECT_EQ(ListFolder(items_), L"one.txt|two.txt");
    EXPECT_EQ(ListFolder(current_), L"");
}

INSTANTIATE_TEST_SUITE_P(Arguments, NotOneItem,
                         ::testing::Values(CountCase{"None", {}, 0}, CountCase{"OneEmpty", {L""}, 3},
                                           CountCase{"Two", {L"one.txt", L"two.txt"}, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

// A name that code page 936 cannot hold travels on the archiver's UTF-16 line as any other:
// the item by its full path, the temporary archive and the comment copy beside it under ASCII
// names of the same attempt; no list file, and the archiver runs where it always does.
struct UnheldCase {
    const char* name;
    const wchar_t* folder;  // below the items folder, "" for none
    const wchar_t* item;
    bool isFolder;
    const wchar_t* archive;
};
void PrintTo(const UnheldCase& c, std::ostream* out) { *out << c.name; }

class NameGbkCannotHold : public RecordedRun, public ::testing::WithParamInterface<UnheldCase> {};

TEST_P(NameGbkCannotHold, ReachesTheArchiverOnItsLine) {
    const UnheldCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(Prepare(L"packer", L"38wf", L"真"));
    ASSERT_TRUE(packer_->SetRecorderExit(0, true));
    const std::wstring folder = items_.units + (*c.folder ? L"\\" + std::wstring(c.folder) : L"");
    if (*c.folder) {
        ASSERT_TRUE(CreateDirectoryW(folder.c_str(), nullptr));
    }
    const std::wstring item = folder + L"\\" + std::wstring(c.item);
    if (c.isFolder) {
        ASSERT_TRUE(CreateDirectoryW(item.c_str(), nullptr));
    } else {
        const HANDLE file = CreateFileW(item.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, 0, nullptr);
        ASSERT_NE(file, INVALID_HANDLE_VALUE);
        CloseHandle(file);
    }

    ASSERT_EQ(packer_->Run({WideText(item)}, current_), 0);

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
    EXPECT_EQ(ListFolderNames(WideText(folder)), Sorted({c.item, c.archive}));
    EXPECT_EQ(ListFolder(current_), L"");
}

INSTANTIATE_TEST_SUITE_P(
    Names, NameGbkCannotHold,
    ::testing::Values(UnheldCase{"HangulFile", L"", L"한.txt", false, L"한（密码：38wf）.rar"},
                      UnheldCase{"EmojiFolder", L"", L"🎉 party", true, L"🎉 party（密码：38wf）.rar"},
                      UnheldCase{"ChineseNameInEmojiFolder", L"🎉", L"报告.docx", false, L"报告（密码：38wf）.rar"}),
    [](const auto& info) { return std::string(info.param.name); });

// A path that is not even valid UTF-16 (a lone surrogate) names nothing: no archiver.
TEST_F(RecordedRunTest, InvalidUtf16NamesNothing) {
    ASSERT_NO_FATAL_FAILURE(Prepare(L"packer", L"38wf", L"真"));
    ASSERT_EQ(packer_->Run({items_ / L"a\xD800" L"b.txt"}, current_), 3);
    EXPECT_EQ(ShownArguments(Recorded()), ShownArguments(std::nullopt));
}

// An item that code page 936 holds reaches the archiver on the line it always got: the raw
// line, unit for unit, but for the attempt tag of the temporary archive and comment copy.
TEST_F(RecordedRunTest, ChineseNameGivesTheSameLineAsEver) {
    ASSERT_NO_FATAL_FAILURE(Prepare(L"packer", L"38wf", L"真"));
    ASSERT_TRUE(packer_->SetRecorderExit(0, true));
    const WideText item = items_ / L"报告 2024.docx";
    ASSERT_TRUE(WriteWholeFile(item, BytesOf("report")));

    ASSERT_EQ(packer_->Run({item}, current_), 0);

    const std::optional<std::wstring> line = ReadRecordedCommandLine(packer_->Data());
    ASSERT_NE(line, std::nullopt);
    const std::wstring archive = (*Recorded())[10];
    const std::wstring data = packer_->Data().units;
    EXPECT_EQ(*line, data + L"\\Rar.exe a -r -ep1 -hp38wf -s -m3 " + ThreadSwitch() + L" -md64m -dh -ol \"" + archive +
                         L"\" \"" + item.units + L"\" -scuc -z" + archive.substr(0, archive.size() - 4) + L".cmt \"" +
                         item.units + L"\"");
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
    ASSERT_NO_FATAL_FAILURE(Prepare(L"packer", L"38wf", L"真"));
    ASSERT_TRUE(packer_->SetRecorderExit(c.exitCode, c.writes));
    ASSERT_TRUE(WriteWholeFile(items_ / L"报告.txt", BytesOf("item")));

    ASSERT_EQ(packer_->Run({items_ / L"报告.txt"}, current_), c.runExitCode);

    ASSERT_NE(Recorded(), std::nullopt);
    const std::wstring expected = c.published ? L"报告.txt|报告（密码：38wf）.rar" : L"报告.txt";
    EXPECT_EQ(ListFolder(items_), expected);
    EXPECT_EQ(ListFolder(current_), L"");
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
    ASSERT_NO_FATAL_FAILURE(Prepare(L"packer", L"38wf", L"真"));
    ASSERT_TRUE(packer_->SetRecorderExit(0, true));
    const WideText item = items_ / L"报告.txt";
    ASSERT_TRUE(WriteWholeFile(item, BytesOf("item")));
    ASSERT_TRUE(WriteWholeFile(items_ / L"报告（密码：38wf）.rar", BytesOf("first archive")));
    ASSERT_TRUE(MakeFolder(items_ / L"报告（密码：38wf）(2).rar"));

    ASSERT_EQ(packer_->Run({item}, current_), 0);
    ASSERT_EQ(packer_->Run({item}, current_), 0);

    EXPECT_EQ(ReadWholeFile(items_ / L"报告（密码：38wf）.rar"), BytesOf("first archive"));
    EXPECT_EQ(ListFolderNames(items_),
              Sorted({L"报告.txt", L"报告（密码：38wf）.rar", L"报告（密码：38wf）(2).rar",
                      L"报告（密码：38wf）(3).rar", L"报告（密码：38wf）(4).rar"}));
    EXPECT_EQ(ReadWholeFile(item), BytesOf("item"));
}

// An archive dropped with 文件名带密码 other than 真 names its own archive: the item is
// never overwritten.
TEST_F(RecordedRunTest, ArchiveDroppedUnderItsOwnNameIsLeftAlone) {
    ASSERT_NO_FATAL_FAILURE(Prepare(L"packer", L"38wf", L"假"));
    ASSERT_TRUE(packer_->SetRecorderExit(0, true));
    const WideText item = items_ / L"x.rar";
    ASSERT_TRUE(WriteWholeFile(item, BytesOf("the user's archive")));

    ASSERT_EQ(packer_->Run({item}, current_), 0);

    EXPECT_EQ(ReadWholeFile(item), BytesOf("the user's archive"));
    EXPECT_EQ(ListFolder(items_), L"x(2).rar|x.rar");
}

// "/" separates like "\": a folder given with a trailing "/" is packed beside itself, not
// into itself, and reaches the archiver without the trailing separator, with which the
// Windows archiver would store the folder's contents without the folder's own level.
TEST_F(RecordedRunTest, TrailingSlashPacksBesideTheFolder) {
    ASSERT_NO_FATAL_FAILURE(Prepare(L"packer", L"38wf", L"真"));
    ASSERT_TRUE(packer_->SetRecorderExit(0, true));
    ASSERT_TRUE(MakeFolder(items_ / L"Report"));

    ASSERT_EQ(packer_->Run({items_ + WideText(L"/Report/")}, current_), 0);

    const auto recorded = Recorded();
    ASSERT_NE(recorded, std::nullopt);
    EXPECT_EQ(recorded->back(), items_.units + L"\\Report");
    EXPECT_EQ(ListFolderNames(items_), Sorted({L"Report", L"Report（密码：38wf）.rar"}));
    EXPECT_EQ(ListFolder(items_ / L"Report"), L"");
}

// A relative argument reaches the archiver as the full path of the item in the current
// folder: the Windows archiver reads a name starting with "-" as a switch and one starting
// with "@" as a list file, quoted or not.
TEST_F(RecordedRunTest, RelativeArgumentsReachTheArchiverAsFullPaths) {
    ASSERT_NO_FATAL_FAILURE(Prepare(L"packer", L"38wf", L"假"));
    ASSERT_TRUE(packer_->SetRecorderExit(0, true));
    for (const wchar_t* name : {L"-df", L"@list", L"sub"}) ASSERT_TRUE(MakeFolder(current_ / name));
    const std::wstring current = current_.units;

    for (const auto& [argument, item] : std::vector<std::pair<const wchar_t*, std::wstring>>{
             {L"-df", current + L"\\-df"}, {L"@list", current + L"\\@list"}, {L".\\sub\\..\\-df", current + L"\\-df"},
             {L"sub\\", current + L"\\sub"}, {L"..\\current\\sub", current + L"\\sub"}}) {
        ASSERT_EQ(packer_->Run({WideText(argument)}, current_), 0) << Utf8Of(argument);
        const auto recorded = Recorded();
        ASSERT_NE(recorded, std::nullopt) << Utf8Of(argument);
        EXPECT_EQ(Utf8Of(recorded->back()), Utf8Of(item)) << Utf8Of(argument);
        EXPECT_EQ(Utf8Of((*recorded)[recorded->size() - 4]), Utf8Of(item)) << Utf8Of(argument);
    }
}

// Whatever encoding the user saved 注释.txt in, the archiver reads the same text from a
// UTF-16 copy with a byte-order mark (-scuc): the Windows archiver garbles a comment it reads
// as UTF-8.
TEST_F(RecordedRunTest, ArchiverReadsTheCommentAsUtf16InEveryEncoding) {
    ASSERT_NO_FATAL_FAILURE(Prepare(L"packer", L"38wf", L"假"));
    ASSERT_TRUE(packer_->SetRecorderExit(0, true));
    const WideText item = items_ / L"report.txt";
    ASSERT_TRUE(WriteWholeFile(item, BytesOf("report")));
    const wchar_t* comment = L"第一行\r\n第二行 & more";
    const Bytes utf16 = Utf16WithMark(comment);

    for (const SavedAs& encoding : kEditorEncodings) {
        const Bytes saved = encoding.encode(comment);
        ASSERT_TRUE(packer_->WriteComment(saved));
        ASSERT_EQ(packer_->Run({item}, current_), 0);
        EXPECT_EQ(Hex(ReadRecordedComment(packer_->Data()).value_or(Bytes())), Hex(utf16)) << Hex(saved);
        const auto recorded = Recorded();
        ASSERT_NE(recorded, std::nullopt);
        EXPECT_NE(std::find(recorded->begin(), recorded->end(), L"-scuc"), recorded->end());
        EXPECT_EQ(std::find(recorded->begin(), recorded->end(), L"-scfc"), recorded->end());
    }
    EXPECT_EQ(ListFolder(items_), L"report(2).rar|report(3).rar|report(4).rar|report.rar|report.txt")
        << "a comment copy is left";
}

// A drive dropped as a whole (a USB stick, a mapped folder) has no folder to lie beside
// but itself: nothing is started and nothing written there.
TEST_F(RecordedRunTest, DriveRootIsNotPacked) {
    ASSERT_NO_FATAL_FAILURE(Prepare(L"packer", L"38wf", L"真"));
    ASSERT_TRUE(packer_->SetRecorderExit(0, true));
    ASSERT_TRUE(WriteWholeFile(items_ / L"on the stick.txt", BytesOf("x")));
    const WineDrive drive(L'p', items_);
    ASSERT_TRUE(drive.Mapped());
    ASSERT_EQ(ListFolder(WideText(L"P:\\")), L"on the stick.txt");

    for (const wchar_t* root : {L"P:\\", L"P:", L"P:/", L"p:\\\\"}) {
        ASSERT_EQ(packer_->Run({WideText(root)}, current_), 3);
        EXPECT_EQ(ShownArguments(Recorded()), ShownArguments(std::nullopt)) << Utf8Of(root);
    }
    EXPECT_EQ(ListFolder(items_), L"on the stick.txt");
    EXPECT_EQ(ListFolder(current_), L"");
}

}  // namespace
