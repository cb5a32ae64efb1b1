// Whatever a user drops, types or saves, packer.exe makes the exact archive or none, says
// why in the log and tells a script by its exit code. Run end to end under Wine with the
// Rar.exe it writes itself (the bridge to the Linux archiver); archives are read with unrar.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "support/Files.h"
#include "support/Gbk.h"
#include "support/OpenedArchive.h"
#include "support/PackerFixture.h"
#include "support/ReadOnlyFolder.h"

namespace {

// What packer.exe's exit code says.
constexpr long kPacked = 0;
constexpr long kItemNotPacked = 2;
constexpr long kNothingToPack = 3;

class DroppedInput : public PackerFixture {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(PackerFixture::SetUp());
        ASSERT_NO_FATAL_FAILURE(MakePacker());
    }
    // Settings with the log on, so that every run says what it came to.
    void WriteLoggedSettings(const wchar_t* password, const wchar_t* nameShowsPassword, const wchar_t* more = L"") {
        ASSERT_TRUE(WriteSettings(password, nameShowsPassword, L"日志=真\r\n" + std::wstring(more)));
    }
    std::wstring LastOutcome() const { return ::LastOutcome(packer_->Log()); }
};

// A relative argument is taken against the current folder as a whole path: "-df" is a file
// of that name (or nothing), never the archiver's switch that deletes what it packed, and
// "@list" is a file, never a list of other files to pack.
struct RelativeCase {
    const char* name;
    const wchar_t* argument;
    const wchar_t* currentFolder;  // below the items folder
    bool itemExists;               // the item is made in the current folder first
    long exitCode;
    const wchar_t* archive;        // below the items folder; null: none
    std::vector<std::wstring> members;
};
void PrintTo(const RelativeCase& c, std::ostream* out) { *out << c.name; }

class RelativeArgument : public DroppedInput, public ::testing::WithParamInterface<RelativeCase> {};

TEST_P(RelativeArgument, NamesOneItemByItsFullPath) {
    const RelativeCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(WriteLoggedSettings(L"38wf", L"真"));
    ASSERT_TRUE(MakeFolder(Item(L"工作")));
    ASSERT_TRUE(MakeFolder(Item(L"工作\\sub")));
    ASSERT_TRUE(WriteWholeFile(Item(L"工作\\important.doc"), BytesOf("important")));
    ASSERT_TRUE(WriteWholeFile(Item(L"工作\\sub\\notes.txt"), BytesOf("notes")));
    // A list file would name this one: it must not be what gets packed.
    if (c.itemExists) {
        ASSERT_TRUE(WriteWholeFile(Item(L"工作") / c.argument, BytesOf("important.doc\r\n")));
    }
    const std::wstring before = ListFolder(Item(L"工作"));

    EXPECT_EQ(packer_->Run({WideText(c.argument)}, Item(c.currentFolder)), c.exitCode);

    EXPECT_EQ(ReadWholeFile(Item(L"工作\\important.doc")), BytesOf("important")) << "a file was deleted";
    EXPECT_EQ(ReadWholeFile(Item(L"工作\\sub\\notes.txt")), BytesOf("notes")) << "a file was deleted";
    if (!c.archive) {
        EXPECT_EQ(ListFolder(Item(L"工作")), before);
        EXPECT_EQ(LastOutcome(), L"未压缩：找不到这个文件或文件夹");
        return;
    }
    const Opened opened = Open(Item(c.archive), L"38wf");
    EXPECT_EQ(opened.names, c.members) << opened.output;
    EXPECT_EQ(opened.testExitCode, 0) << opened.output;
}

INSTANTIATE_TEST_SUITE_P(
    Arguments, RelativeArgument,
    ::testing::Values(
        RelativeCase{"SwitchLikeNameThatDoesNotExist", L"-df", L"工作", false, kNothingToPack, nullptr, {}},
        RelativeCase{"SwitchLikeFile", L"-df", L"工作", true, kPacked, L"工作\\-df（密码：38wf）.rar", {L"-df"}},
        RelativeCase{"ListLikeFile", L"@list", L"工作", true, kPacked, L"工作\\@list（密码：38wf）.rar",
                     {L"@list"}},
        RelativeCase{"CurrentFolder", L".", L"工作\\sub", false, kPacked, L"工作\\sub（密码：38wf）.rar",
                     {L"sub", L"sub/notes.txt"}},
        RelativeCase{"ParentFolder", L"..", L"工作\\sub", false, kPacked, L"工作（密码：38wf）.rar",
                     Sorted({L"工作", L"工作/important.doc", L"工作/sub",
                             L"工作/sub/notes.txt"})},
        RelativeCase{"FolderBelow", L"sub\\", L"工作", false, kPacked, L"工作\\sub（密码：38wf）.rar",
                     {L"sub", L"sub/notes.txt"}}),
    [](const auto& info) { return std::string(info.param.name); });

// A relative path through a folder that code page 936 cannot hold names the item once, by
// its full path, not relative to itself again: the folder is packed beside itself.
TEST_F(DroppedInput, RelativePathThroughAFolderCodePage936CannotHold) {
    ASSERT_NO_FATAL_FAILURE(WriteLoggedSettings(L"38wf", L"真"));
    const WideText korean = items_ / L"한국";
    ASSERT_TRUE(MakeFolder(korean));
    ASSERT_TRUE(MakeFolder(korean / L"报告"));
    ASSERT_TRUE(WriteWholeFile(korean / L"报告\\数据.txt", BytesOf("data")));

    EXPECT_EQ(packer_->Run({WideText(L"한국\\报告")}, items_), kPacked) << LastOutcome();

    EXPECT_EQ(ListFolderNames(korean), Sorted({L"报告", L"报告（密码：38wf）.rar"}));
    const Opened opened = Open(korean / L"报告（密码：38wf）.rar", L"38wf");
    EXPECT_EQ(opened.names, Sorted({L"报告", L"报告/数据.txt"})) << opened.output;
    EXPECT_EQ(opened.testExitCode, 0) << opened.output;
}

// With or without trailing separators (PowerShell's completion adds one), the archive holds
// the folder's own level, so extracting it gives back the folder, not its files spilled.
TEST_F(DroppedInput, TrailingSeparatorsKeepTheFolderLevel) {
    ASSERT_NO_FATAL_FAILURE(WriteLoggedSettings(L"38wf", L"假"));
    ASSERT_TRUE(MakeFolder(Item(L"项目")));
    ASSERT_TRUE(MakeFolder(Item(L"项目\\sub")));
    ASSERT_TRUE(WriteWholeFile(Item(L"项目\\a.txt"), BytesOf("a")));
    ASSERT_TRUE(WriteWholeFile(Item(L"项目\\sub\\b.txt"), BytesOf("b")));
    const std::vector<std::wstring> members =
        Sorted({L"项目", L"项目/a.txt", L"项目/sub", L"项目/sub/b.txt"});

    for (const wchar_t* spelling : {L"项目\\", L"项目\\\\", L"项目/"}) {
        ASSERT_EQ(packer_->Run({items_ / spelling}, items_), kPacked) << Utf8Of(spelling);
    }

    for (const wchar_t* archive : {L"项目.rar", L"项目(2).rar", L"项目(3).rar"}) {
        const Opened opened = Open(Item(archive), L"38wf");
        EXPECT_EQ(opened.names, members) << Utf8Of(archive) << opened.output;
    }
}

// A name that shows the password can hold only what a file name can: a password with a
// separator would publish the archive elsewhere, one with * ? " < > | : would make it
// vanish after packing. No archiver starts; the reason says why; nothing is written
// anywhere.
class PasswordInName : public DroppedInput, public ::testing::WithParamInterface<const wchar_t*> {};

TEST_P(PasswordInName, CharacterNoFileNameHoldsMakesNoArchive) {
    ASSERT_NO_FATAL_FAILURE(WriteLoggedSettings(GetParam(), L"真"));
    ASSERT_TRUE(MakeFolder(Item(L"深")));
    ASSERT_TRUE(MakeFolder(Item(L"深\\层")));
    const WideText item = Item(L"深\\层\\数据.txt");
    ASSERT_TRUE(WriteWholeFile(item, BytesOf("data")));

    EXPECT_EQ(packer_->Run({item}, items_), kItemNotPacked);

    EXPECT_EQ(ListFolder(Item(L"深\\层")), L"数据.txt");
    EXPECT_EQ(ListFolder(Item(L"深")), L"层");
    EXPECT_EQ(ListFolder(items_), L"深");
    EXPECT_EQ(ListFolder(temp_.Path()), L"items|packer");
    EXPECT_EQ(LastOutcome(), L"未压缩：密码含有文件名不能使用的字符（\\ / : * ? \" < > | 或控制字符），"
                             L"不能放进压缩包的名字（请改密码，或设置 文件名带密码=假）");
}

INSTANTIATE_TEST_SUITE_P(Passwords, PasswordInName,
                         ::testing::Values(L"\\..\\..\\escaped", L"ab/cd", L"a*b", L"a?b", L"a<b", L"a>b",
                                           L"a|b", L"a\"b", L"a:b", L"a\tb"));

// Without the password in the name, such a password packs as any other.
TEST_F(DroppedInput, SuchAPasswordPacksWhenTheNameDoesNotShowIt) {
    ASSERT_NO_FATAL_FAILURE(WriteLoggedSettings(L"\\..\\a*b|c", L"假"));
    const WideText item = Item(L"数据.txt");
    ASSERT_TRUE(WriteWholeFile(item, BytesOf("data")));

    EXPECT_EQ(packer_->Run({item}, items_), kPacked);

    const Opened opened = Open(Item(L"数据.rar"), L"\\..\\a*b|c");
    EXPECT_EQ(opened.names, std::vector<std::wstring>{L"数据.txt"}) << opened.output;
    EXPECT_EQ(opened.testExitCode, 0) << opened.output;
}

// A settings file saved as UTF-8 without a byte-order mark is read as UTF-8 whatever its
// section line looks like; read as code page 936 its keys would not match, and the archive
// would be made without the password.
TEST_F(DroppedInput, Utf8SettingsWithALooseSectionLine) {
    ASSERT_TRUE(packer_->WriteSettingsFile(Utf8(L"[ 初始化 ]\r\n密码=秘密\r\n文件名带密码=假\r\n日志=真\r\n")));
    const WideText item = Item(L"f.txt");
    ASSERT_TRUE(WriteWholeFile(item, BytesOf("data")));

    EXPECT_EQ(packer_->Run({item}, items_), kPacked);

    const Opened opened = Open(Item(L"f.rar"), L"秘密");
    EXPECT_EQ(opened.details, L"Details: RAR 5, solid, encrypted headers") << opened.output;
    EXPECT_EQ(opened.names, std::vector<std::wstring>{L"f.txt"}) << opened.output;
    EXPECT_NE(packer_->Log(), std::nullopt) << "日志=真 was not read";
}

// The comment is stored exactly as the user saved it, in any of the encodings editors use:
// code page 936 (Notepad on older Chinese Windows), UTF-8 with or without a byte-order
// mark, UTF-16 ("Unicode"). The archiver's copy of it goes with the run.
class SavedComment : public DroppedInput, public ::testing::WithParamInterface<SavedAs> {};

TEST_P(SavedComment, IsStoredAsItsText) {
    ASSERT_NO_FATAL_FAILURE(WriteLoggedSettings(L"38wf", L"假"));
    const wchar_t* comment = L"第一行\r\n第二行 & more";
    ASSERT_TRUE(packer_->WriteComment(GetParam().encode(comment)));
    const WideText item = Item(L"数据.txt");
    ASSERT_TRUE(WriteWholeFile(item, BytesOf("data")));

    EXPECT_EQ(packer_->Run({item}, items_), kPacked);

    const Opened opened = Open(Item(L"数据.rar"), L"38wf");
    EXPECT_EQ(opened.comment, comment) << opened.output;
    EXPECT_EQ(ListFolder(items_), Listing({L"数据.txt", L"数据.rar"})) << "the comment copy is left";
    EXPECT_EQ(ReadWholeFile(packer_->Data() / L"注释.txt"), GetParam().encode(comment)) << "注释.txt changed";
}

INSTANTIATE_TEST_SUITE_P(Encodings, SavedComment,
                         ::testing::ValuesIn(kEditorEncodings),
                         [](const auto& info) { return std::string(info.param.name); });

// A folder that refuses new files (a CD, a read-only share) gets no archive, and the reason
// says so, and where archives can go instead, for a name code page 936 holds and for one it
// cannot.
TEST_F(DroppedInput, ReadOnlyFolderIsNamedAsTheReason) {
    ASSERT_NO_FATAL_FAILURE(WriteLoggedSettings(L"38wf", L"真"));
    const WideText folder = Item(L"光盘");
    ASSERT_TRUE(MakeFolder(folder));
    ASSERT_TRUE(WriteWholeFile(folder / L"报告.txt", BytesOf("report")));
    ASSERT_TRUE(WriteWholeFile(folder / L"한국.txt", BytesOf("korean")));
    const ReadOnlyFolder readOnly(folder);
    ASSERT_TRUE(readOnly.Mounted());

    EXPECT_EQ(packer_->Run({folder / L"报告.txt"}, items_), kItemNotPacked);
    EXPECT_EQ(LastOutcome(), L"未压缩：压缩包所在的文件夹无法写入（要把压缩包放到别处，请设置 输出文件夹=文件夹）");
    EXPECT_EQ(packer_->Run({folder / L"한국.txt"}, items_), kItemNotPacked);
    EXPECT_EQ(LastOutcome(), L"未压缩：压缩包所在的文件夹无法写入（要把压缩包放到别处，请设置 输出文件夹=文件夹）");

    EXPECT_EQ(ListFolderNames(folder), Sorted({L"报告.txt", L"한국.txt"}));
}

// An item in a folder whose path passes MAX_PATH and that code page 936 cannot name once
// needed the interpreter to start in that folder, which it cannot. On the UTF-16 line it is
// named by its full path like any other, and packed.
TEST_F(DroppedInput, FolderPastMaxPathOutsideCodePage936) {
    ASSERT_NO_FATAL_FAILURE(WriteLoggedSettings(L"38wf", L"真"));
    std::wstring folder = (items_ / L"한국").units;
    ASSERT_TRUE(CreateDirectoryW(folder.c_str(), nullptr));
    while (folder.size() < 280) {
        folder += L"\\" + std::wstring(60, L'x');
        ASSERT_TRUE(CreateDirectoryW((L"\\\\?\\" + folder).c_str(), nullptr));
    }
    ASSERT_TRUE(WriteWholeFile(WideText(L"\\\\?\\" + folder + L"\\a.txt"), BytesOf("a")));

    EXPECT_EQ(packer_->Run({WideText(folder + L"\\a.txt")}, items_), kPacked);

    EXPECT_EQ(LastOutcome(), L"完成");
    EXPECT_EQ(ListFolderNames(WideText(L"\\\\?\\" + folder)), Sorted({L"a.txt", L"a（密码：38wf）.rar"}));
    const Opened opened = Open(WideText(folder + L"\\a（密码：38wf）.rar"), L"38wf");
    EXPECT_EQ(opened.names, std::vector<std::wstring>{L"a.txt"}) << opened.output;
    EXPECT_EQ(opened.testExitCode, 0) << opened.output;
}

// Any spelling of another set's parts takes the name: a set of three volumes
// (".part1.rar") and then one of sixteen (".part01.rar") of the same item must not share
// one base name.
TEST_F(DroppedInput, VolumeSetsOfOneItemTakeBaseNamesOfTheirOwn) {
    ASSERT_NO_FATAL_FAILURE(WriteLoggedSettings(L"38wf", L"假", L"分卷大小=64k\r\n"));
    const WideText item = Item(L"数据.bin");
    ASSERT_TRUE(WriteWholeFile(item, Incompressible(150 * 1024)));
    ASSERT_EQ(packer_->Run({item}, items_), kPacked) << LastOutcome();
    ASSERT_EQ(ListFolder(items_),
              Listing({L"数据.bin", L"数据.part1.rar", L"数据.part2.rar", L"数据.part3.rar"}));

    ASSERT_TRUE(WriteWholeFile(item, Incompressible(1000 * 1024)));
    ASSERT_EQ(packer_->Run({item}, items_), kPacked) << LastOutcome();

    std::vector<std::wstring> expected{L"数据.bin", L"数据.part1.rar", L"数据.part2.rar", L"数据.part3.rar"};
    for (int n = 1; n <= 16; ++n) {
        wchar_t number[8];
        std::swprintf(number, std::size(number), L"%02d", n);
        expected.push_back(L"数据(2).part" + std::wstring(number) + L".rar");
    }
    EXPECT_EQ(ListFolder(items_), Listing(expected));
    EXPECT_EQ(Open(Item(L"数据(2).part01.rar"), L"38wf").testExitCode, 0);
}

// The exit code tells a script what came of the run.
TEST_F(DroppedInput, ExitCodeTellsTheOutcome) {
    ASSERT_NO_FATAL_FAILURE(WriteLoggedSettings(L"38wf", L"假", L"多项分别压缩=真\r\n"));
    ASSERT_TRUE(WriteWholeFile(Item(L"一.txt"), BytesOf("1")));
    ASSERT_TRUE(WriteWholeFile(Item(L"二.txt"), BytesOf("2")));

    EXPECT_EQ(packer_->Run({}, items_), kPacked) << "a start without items only prepares the data folder";
    EXPECT_EQ(packer_->Run({Item(L"一.txt"), Item(L"二.txt")}, items_), kPacked);
    EXPECT_EQ(packer_->Run({Item(L"一.txt"), Item(L"无.txt")}, items_), kItemNotPacked);
    EXPECT_EQ(packer_->Run({Item(L"无.txt"), WideText()}, items_), kNothingToPack);
    ASSERT_TRUE(packer_->WriteSettings(L"38wf", L"假"));
    EXPECT_EQ(packer_->Run({Item(L"一.txt"), Item(L"二.txt")}, items_), kNothingToPack);

    EXPECT_EQ(ListFolder(items_), Listing({L"一.txt", L"一.rar", L"一(2).rar", L"二.txt",
                                           L"二.rar"}));
}

}  // namespace
