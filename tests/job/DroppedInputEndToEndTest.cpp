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
    void WriteLoggedSettings(const char8_t* password, const char8_t* nameShowsPassword, const char8_t* more = u8"") {
        ASSERT_TRUE(WriteSettings(password, nameShowsPassword, u8"日志=真\r\n" + std::u8string(more)));
    }
    std::string LastOutcome() const { return ::LastOutcome(packer_->Log()); }
};

// A relative argument is taken against the current folder as a whole path: "-df" is a file
// of that name (or nothing), never the archiver's switch that deletes what it packed, and
// "@list" is a file, never a list of other files to pack.
struct RelativeCase {
    const char* name;
    const char8_t* argument;
    const char8_t* currentFolder;  // below the items folder
    bool itemExists;               // the item is made in the current folder first
    long exitCode;
    const char8_t* archive;        // below the items folder; null: none
    std::vector<std::string> members;
};
void PrintTo(const RelativeCase& c, std::ostream* out) { *out << c.name; }

class RelativeArgument : public DroppedInput, public ::testing::WithParamInterface<RelativeCase> {};

TEST_P(RelativeArgument, NamesOneItemByItsFullPath) {
    const RelativeCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(WriteLoggedSettings(u8"38wf", u8"真"));
    ASSERT_TRUE(MakeFolder(Item(u8"工作")));
    ASSERT_TRUE(MakeFolder(Item(u8"工作\\sub")));
    ASSERT_TRUE(WriteWholeFile(Item(u8"工作\\important.doc"), "important"));
    ASSERT_TRUE(WriteWholeFile(Item(u8"工作\\sub\\notes.txt"), "notes"));
    // A list file would name this one: it must not be what gets packed.
    if (c.itemExists) {
        ASSERT_TRUE(WriteWholeFile(Item(u8"工作\\") + Gbk(c.argument), "important.doc\r\n"));
    }
    const std::string before = ListFolder(Item(u8"工作"));

    EXPECT_EQ(packer_->Run({Gbk(c.argument)}, Item(c.currentFolder)), c.exitCode);

    EXPECT_EQ(ReadWholeFile(Item(u8"工作\\important.doc")), "important") << "a file was deleted";
    EXPECT_EQ(ReadWholeFile(Item(u8"工作\\sub\\notes.txt")), "notes") << "a file was deleted";
    if (!c.archive) {
        EXPECT_EQ(ListFolder(Item(u8"工作")), before);
        EXPECT_EQ(LastOutcome(), Utf8(u8"未压缩：找不到这个文件或文件夹"));
        return;
    }
    const Opened opened = Open(Item(c.archive), "38wf");
    EXPECT_EQ(opened.names, c.members) << opened.output;
    EXPECT_EQ(opened.testExitCode, 0) << opened.output;
}

INSTANTIATE_TEST_SUITE_P(
    Arguments, RelativeArgument,
    ::testing::Values(
        RelativeCase{"SwitchLikeNameThatDoesNotExist", u8"-df", u8"工作", false, kNothingToPack, nullptr, {}},
        RelativeCase{"SwitchLikeFile", u8"-df", u8"工作", true, kPacked, u8"工作\\-df（密码：38wf）.rar", {"-df"}},
        RelativeCase{"ListLikeFile", u8"@list", u8"工作", true, kPacked, u8"工作\\@list（密码：38wf）.rar",
                     {"@list"}},
        RelativeCase{"CurrentFolder", u8".", u8"工作\\sub", false, kPacked, u8"工作\\sub（密码：38wf）.rar",
                     {"sub", "sub/notes.txt"}},
        RelativeCase{"ParentFolder", u8"..", u8"工作\\sub", false, kPacked, u8"工作（密码：38wf）.rar",
                     Sorted({Utf8(u8"工作"), Utf8(u8"工作/important.doc"), Utf8(u8"工作/sub"),
                             Utf8(u8"工作/sub/notes.txt")})},
        RelativeCase{"FolderBelow", u8"sub\\", u8"工作", false, kPacked, u8"工作\\sub（密码：38wf）.rar",
                     {"sub", "sub/notes.txt"}}),
    [](const auto& info) { return std::string(info.param.name); });

// A relative path through a folder that code page 936 cannot hold reaches the archiver
// through its list file, and the list names the item once, not relative to itself again.
TEST_F(DroppedInput, RelativePathThroughAFolderCodePage936CannotHold) {
    ASSERT_NO_FATAL_FAILURE(WriteLoggedSettings(u8"38wf", u8"真"));
    const std::wstring korean = WideOfGbk(items_) + Wide(u8"\\한국");
    ASSERT_TRUE(CreateDirectoryW(korean.c_str(), nullptr));
    ASSERT_TRUE(CreateDirectoryW((korean + Wide(u8"\\报告")).c_str(), nullptr));
    ASSERT_TRUE(WriteWholeFileWide(korean + Wide(u8"\\报告\\数据.txt"), "data"));

    EXPECT_EQ(packer_->RunWide({Wide(u8"한국\\报告")}, WideOfGbk(items_)), kPacked) << LastOutcome();

    EXPECT_EQ(ListFolderWide(korean), Sorted({Wide(u8"报告"), Wide(u8"报告（密码：38wf）.rar")}));
}

// With or without trailing separators (PowerShell's completion adds one), the archive holds
// the folder's own level, so extracting it gives back the folder, not its files spilled.
TEST_F(DroppedInput, TrailingSeparatorsKeepTheFolderLevel) {
    ASSERT_NO_FATAL_FAILURE(WriteLoggedSettings(u8"38wf", u8"假"));
    ASSERT_TRUE(MakeFolder(Item(u8"项目")));
    ASSERT_TRUE(MakeFolder(Item(u8"项目\\sub")));
    ASSERT_TRUE(WriteWholeFile(Item(u8"项目\\a.txt"), "a"));
    ASSERT_TRUE(WriteWholeFile(Item(u8"项目\\sub\\b.txt"), "b"));
    const std::vector<std::string> members =
        Sorted({Utf8(u8"项目"), Utf8(u8"项目/a.txt"), Utf8(u8"项目/sub"), Utf8(u8"项目/sub/b.txt")});

    for (const char8_t* spelling : {u8"项目\\", u8"项目\\\\", u8"项目/"}) {
        ASSERT_EQ(packer_->Run({items_ + Text("\\") + Gbk(spelling)}, items_), kPacked) << Utf8(spelling);
    }

    for (const char8_t* archive : {u8"项目.rar", u8"项目(2).rar", u8"项目(3).rar"}) {
        const Opened opened = Open(Item(archive), "38wf");
        EXPECT_EQ(opened.names, members) << Utf8(archive) << opened.output;
    }
}

// A name that shows the password can hold only what a file name can: a password with a
// separator would publish the archive elsewhere, one with * ? " < > | : would make it
// vanish after packing. No archiver starts; the reason says why; nothing is written
// anywhere.
class PasswordInName : public DroppedInput, public ::testing::WithParamInterface<const char8_t*> {};

TEST_P(PasswordInName, CharacterNoFileNameHoldsMakesNoArchive) {
    ASSERT_NO_FATAL_FAILURE(WriteLoggedSettings(GetParam(), u8"真"));
    ASSERT_TRUE(MakeFolder(Item(u8"深")));
    ASSERT_TRUE(MakeFolder(Item(u8"深\\层")));
    const Text item = Item(u8"深\\层\\数据.txt");
    ASSERT_TRUE(WriteWholeFile(item, "data"));

    EXPECT_EQ(packer_->Run({item}, items_), kItemNotPacked);

    EXPECT_EQ(ListFolder(Item(u8"深\\层")), Gbk(u8"数据.txt").Bytes());
    EXPECT_EQ(ListFolder(Item(u8"深")), Gbk(u8"层").Bytes());
    EXPECT_EQ(ListFolder(items_), Gbk(u8"深").Bytes());
    EXPECT_EQ(ListFolder(temp_.Path()), "items|packer");
    EXPECT_EQ(LastOutcome(), Utf8(u8"未压缩：密码含有文件名不能使用的字符（\\ / : * ? \" < > | 或控制字符），"
                                  u8"不能放进压缩包的名字（请改密码，或设置 文件名带密码=假）"));
}

INSTANTIATE_TEST_SUITE_P(Passwords, PasswordInName,
                         ::testing::Values(u8"\\..\\..\\escaped", u8"ab/cd", u8"a*b", u8"a?b", u8"a<b", u8"a>b",
                                           u8"a|b", u8"a\"b", u8"a:b", u8"a\tb"));

// Without the password in the name, such a password packs as any other.
TEST_F(DroppedInput, SuchAPasswordPacksWhenTheNameDoesNotShowIt) {
    ASSERT_NO_FATAL_FAILURE(WriteLoggedSettings(u8"\\..\\a*b|c", u8"假"));
    const Text item = Item(u8"数据.txt");
    ASSERT_TRUE(WriteWholeFile(item, "data"));

    EXPECT_EQ(packer_->Run({item}, items_), kPacked);

    const Opened opened = Open(Item(u8"数据.rar"), "\\..\\a*b|c");
    EXPECT_EQ(opened.names, std::vector<std::string>{Utf8(u8"数据.txt")}) << opened.output;
    EXPECT_EQ(opened.testExitCode, 0) << opened.output;
}

// A settings file saved as UTF-8 without a byte-order mark is read as UTF-8 whatever its
// section line looks like; read as code page 936 its keys would not match, and the archive
// would be made without the password.
TEST_F(DroppedInput, Utf8SettingsWithALooseSectionLine) {
    ASSERT_TRUE(packer_->WriteSettingsFile(Utf8(u8"[ 初始化 ]\r\n密码=秘密\r\n文件名带密码=假\r\n日志=真\r\n")));
    const Text item = Item(u8"f.txt");
    ASSERT_TRUE(WriteWholeFile(item, "data"));

    EXPECT_EQ(packer_->Run({item}, items_), kPacked);

    const Opened opened = Open(Item(u8"f.rar"), Utf8(u8"秘密"));
    EXPECT_EQ(opened.details, "Details: RAR 5, solid, encrypted headers") << opened.output;
    EXPECT_EQ(opened.names, std::vector<std::string>{"f.txt"}) << opened.output;
    EXPECT_NE(packer_->Log(), std::nullopt) << "日志=真 was not read";
}

// The comment is stored exactly as the user saved it, in any of the encodings editors use:
// code page 936 (Notepad on older Chinese Windows), UTF-8 with or without a byte-order
// mark, UTF-16 ("Unicode"). The archiver's copy of it goes with the run.
class SavedComment : public DroppedInput, public ::testing::WithParamInterface<SavedAs> {};

TEST_P(SavedComment, IsStoredAsItsText) {
    ASSERT_NO_FATAL_FAILURE(WriteLoggedSettings(u8"38wf", u8"假"));
    const char8_t* comment = u8"第一行\r\n第二行 & more";
    ASSERT_TRUE(packer_->WriteComment(GetParam().encode(comment)));
    const Text item = Item(u8"数据.txt");
    ASSERT_TRUE(WriteWholeFile(item, "data"));

    EXPECT_EQ(packer_->Run({item}, items_), kPacked);

    const Opened opened = Open(Item(u8"数据.rar"), "38wf");
    EXPECT_EQ(opened.comment, Utf8(comment)) << opened.output;
    EXPECT_EQ(ListFolder(items_), Listing({Gbk(u8"数据.txt"), Gbk(u8"数据.rar")})) << "the comment copy is left";
    EXPECT_EQ(ReadWholeFile(packer_->Data() + Gbk(u8"\\注释.txt")), GetParam().encode(comment)) << "注释.txt changed";
}

INSTANTIATE_TEST_SUITE_P(Encodings, SavedComment,
                         ::testing::ValuesIn(kEditorEncodings),
                         [](const auto& info) { return std::string(info.param.name); });

// A folder that refuses new files (a CD, a read-only share) gets no archive, and the reason
// says so, and where archives can go instead, for a name code page 936 holds and for one it
// cannot.
TEST_F(DroppedInput, ReadOnlyFolderIsNamedAsTheReason) {
    ASSERT_NO_FATAL_FAILURE(WriteLoggedSettings(u8"38wf", u8"真"));
    const Text folder = Item(u8"光盘");
    ASSERT_TRUE(MakeFolder(folder));
    ASSERT_TRUE(WriteWholeFile(folder + Gbk(u8"\\报告.txt"), "report"));
    ASSERT_TRUE(WriteWholeFileWide(WideOfGbk(folder) + Wide(u8"\\한국.txt"), "korean"));
    const ReadOnlyFolder readOnly(folder);
    ASSERT_TRUE(readOnly.Mounted());

    EXPECT_EQ(packer_->Run({folder + Gbk(u8"\\报告.txt")}, items_), kItemNotPacked);
    EXPECT_EQ(LastOutcome(), Utf8(u8"未压缩：压缩包所在的文件夹无法写入（要把压缩包放到别处，请设置 输出文件夹=文件夹）"));
    EXPECT_EQ(packer_->RunWide({WideOfGbk(folder) + Wide(u8"\\한국.txt")}, WideOfGbk(items_)), kItemNotPacked);
    EXPECT_EQ(LastOutcome(), Utf8(u8"未压缩：压缩包所在的文件夹无法写入（要把压缩包放到别处，请设置 输出文件夹=文件夹）"));

    EXPECT_EQ(ListFolderWide(WideOfGbk(folder)), Sorted({Wide(u8"报告.txt"), Wide(u8"한국.txt")}));
}

// An item in a folder whose path passes MAX_PATH and that code page 936 cannot name once
// needed the interpreter to start in that folder, which it cannot. On the UTF-16 line it is
// named by its full path like any other, and packed.
TEST_F(DroppedInput, FolderPastMaxPathOutsideCodePage936) {
    ASSERT_NO_FATAL_FAILURE(WriteLoggedSettings(u8"38wf", u8"真"));
    std::wstring folder = WideOfGbk(items_) + Wide(u8"\\한국");
    ASSERT_TRUE(CreateDirectoryW(folder.c_str(), nullptr));
    while (folder.size() < 280) {
        folder += L"\\" + std::wstring(60, L'x');
        ASSERT_TRUE(CreateDirectoryW((L"\\\\?\\" + folder).c_str(), nullptr));
    }
    ASSERT_TRUE(WriteWholeFileWide(L"\\\\?\\" + folder + L"\\a.txt", "a"));

    EXPECT_EQ(packer_->RunWide({folder + L"\\a.txt"}, WideOfGbk(items_)), kPacked);

    EXPECT_EQ(LastOutcome(), Utf8(u8"完成"));
    EXPECT_EQ(ListFolderWide(L"\\\\?\\" + folder), Sorted({L"a.txt", Wide(u8"a（密码：38wf）.rar")}));
}

// Any spelling of another set's parts takes the name: a set of three volumes
// (".part1.rar") and then one of sixteen (".part01.rar") of the same item must not share
// one base name.
TEST_F(DroppedInput, VolumeSetsOfOneItemTakeBaseNamesOfTheirOwn) {
    ASSERT_NO_FATAL_FAILURE(WriteLoggedSettings(u8"38wf", u8"假", u8"分卷大小=64k\r\n"));
    const Text item = Item(u8"数据.bin");
    ASSERT_TRUE(WriteWholeFile(item, Incompressible(150 * 1024)));
    ASSERT_EQ(packer_->Run({item}, items_), kPacked) << LastOutcome();
    ASSERT_EQ(ListFolder(items_),
              Listing({Gbk(u8"数据.bin"), Gbk(u8"数据.part1.rar"), Gbk(u8"数据.part2.rar"), Gbk(u8"数据.part3.rar")}));

    ASSERT_TRUE(WriteWholeFile(item, Incompressible(1000 * 1024)));
    ASSERT_EQ(packer_->Run({item}, items_), kPacked) << LastOutcome();

    std::vector<Text> expected{Gbk(u8"数据.bin"), Gbk(u8"数据.part1.rar"), Gbk(u8"数据.part2.rar"), Gbk(u8"数据.part3.rar")};
    for (int n = 1; n <= 16; ++n) {
        char number[8];
        std::snprintf(number, sizeof number, "%02d", n);
        expected.push_back(Gbk(u8"数据(2).part") + Text(number) + Text(".rar"));
    }
    EXPECT_EQ(ListFolder(items_), Listing(expected));
    EXPECT_EQ(Open(Item(u8"数据(2).part01.rar"), "38wf").testExitCode, 0);
}

// The exit code tells a script what came of the run.
TEST_F(DroppedInput, ExitCodeTellsTheOutcome) {
    ASSERT_NO_FATAL_FAILURE(WriteLoggedSettings(u8"38wf", u8"假", u8"多项分别压缩=真\r\n"));
    ASSERT_TRUE(WriteWholeFile(Item(u8"一.txt"), "1"));
    ASSERT_TRUE(WriteWholeFile(Item(u8"二.txt"), "2"));

    EXPECT_EQ(packer_->Run({}, items_), kPacked) << "a start without items only prepares the data folder";
    EXPECT_EQ(packer_->Run({Item(u8"一.txt"), Item(u8"二.txt")}, items_), kPacked);
    EXPECT_EQ(packer_->Run({Item(u8"一.txt"), Item(u8"无.txt")}, items_), kItemNotPacked);
    EXPECT_EQ(packer_->Run({Item(u8"无.txt"), Text("")}, items_), kNothingToPack);
    ASSERT_TRUE(packer_->WriteSettings(Text("38wf"), Gbk(u8"假")));
    EXPECT_EQ(packer_->Run({Item(u8"一.txt"), Item(u8"二.txt")}, items_), kNothingToPack);

    EXPECT_EQ(ListFolder(items_), Listing({Gbk(u8"一.txt"), Gbk(u8"一.rar"), Gbk(u8"一(2).rar"), Gbk(u8"二.txt"),
                                           Gbk(u8"二.rar")}));
}

}  // namespace
