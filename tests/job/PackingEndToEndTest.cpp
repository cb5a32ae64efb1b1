// packer.exe run end to end under Wine: the Rar.exe it writes into its data folder (the
// bridge to the Linux archiver) makes real archives, and unrar reads them back.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "job/ExpectedDataFiles.h"
#include "support/Files.h"
#include "support/Gbk.h"
#include "support/OpenedArchive.h"
#include "support/PackerFixture.h"
#include "support/Unrar.h"

namespace {

// Data and headers are encrypted: the archive lists and tests with the password, and
// without it, or with a near miss, it lists nothing.
void ExpectEncrypted(const Text& archive, const Opened& opened, const std::string& wrongPassword) {
    EXPECT_EQ(opened.details, "Details: RAR 5, solid, encrypted headers") << opened.output;
    EXPECT_EQ(opened.testExitCode, 0) << opened.output;
    EXPECT_NE(RunUnrar({Text("l"), PasswordSwitch(std::nullopt), archive}).exitCode, 0);
    EXPECT_NE(RunUnrar({Text("l"), PasswordSwitch(wrongPassword), archive}).exitCode, 0);
}

class PackedArchive : public PackerFixture {
protected:
    void Prepare(const char8_t* programFolder = u8"packer") {
        ASSERT_NO_FATAL_FAILURE(MakePacker(Gbk(programFolder)));
        ASSERT_TRUE(MakeFolder(current_));
    }
    std::string CommentFile() const { return ReadWholeFile(packer_->Data() + Gbk(u8"\\注释.txt")).value_or(""); }
};

// First start: the program writes its default settings, comment and Rar.exe, then packs.
TEST_F(PackedArchive, DefaultSettingsPackAFolderTreeAndAFileBesideThem) {
    ASSERT_NO_FATAL_FAILURE(Prepare());
    const std::string password = BytesOfHex(PACKER_DEFAULT_PASSWORD_HEX);
    const Text folder = Item(u8"项目资料");
    for (const char8_t* sub : {u8"项目资料", u8"项目资料\\子目录", u8"项目资料\\子目录\\深层", u8"项目资料\\空"})
        ASSERT_TRUE(MakeFolder(Item(sub)));
    ASSERT_TRUE(WriteWholeFile(Item(u8"项目资料\\说明.txt"), "readme"));
    ASSERT_TRUE(WriteWholeFile(Item(u8"项目资料\\子目录\\深层\\数据.txt"), "deep data"));
    const Text file = Item(u8"报告 2024.docx");
    ASSERT_TRUE(WriteWholeFile(file, "report"));
    // A bare name on the archiver's line would be a mask for every subfolder of the
    // current folder: a file named c there must stay out of the archives.
    ASSERT_TRUE(MakeFolder(current_ + Text("\\sub")));
    ASSERT_TRUE(WriteWholeFile(current_ + Text("\\sub\\c"), "not the item"));

    ASSERT_EQ(packer_->Run({folder}, current_), 0);
    ASSERT_EQ(packer_->Run({file}, current_), 0);

    const Text folderArchive = Gbk(u8"项目资料（密码：") + Text(password) + Gbk(u8"）.rar");
    const Text fileArchive = Gbk(u8"报告 2024（密码：") + Text(password) + Gbk(u8"）.rar");
    EXPECT_EQ(ListFolder(items_), Listing({Gbk(u8"项目资料"), folderArchive, Gbk(u8"报告 2024.docx"), fileArchive}));
    EXPECT_EQ(ListFolder(current_), "sub");

    // -ep1: the folder's own name is the top level, with everything below it.
    const Text folderArchivePath = items_ + Text("\\") + folderArchive;
    const Opened packedFolder = Open(folderArchivePath, password);
    EXPECT_EQ(packedFolder.names,
              Sorted({Utf8(u8"项目资料"), Utf8(u8"项目资料/说明.txt"), Utf8(u8"项目资料/子目录"),
                      Utf8(u8"项目资料/子目录/深层"), Utf8(u8"项目资料/子目录/深层/数据.txt"), Utf8(u8"项目资料/空")}))
        << packedFolder.output;
    EXPECT_EQ(packedFolder.comment, Utf8(u8"注释"));
    EXPECT_EQ(packedFolder.comment, CommentFile());
    ExpectEncrypted(folderArchivePath, packedFolder, password.substr(0, password.size() - 1));

    const Text fileArchivePath = items_ + Text("\\") + fileArchive;
    const Opened packedFile = Open(fileArchivePath, password);
    EXPECT_EQ(packedFile.names, std::vector<std::string>{Utf8(u8"报告 2024.docx")}) << packedFile.output;
    EXPECT_EQ(packedFile.comment, Utf8(u8"注释"));
    ExpectEncrypted(fileArchivePath, packedFile, password + "x");
}

// Settings and comment written before the run; one file packed.
struct SettingsCase {
    const char* name;
    const char8_t* programFolder;
    const char8_t* password;  // as written, and as the INI reader gives it back
    const char8_t* nameShowsPassword;
    const char8_t* comment;   // null: the program writes its default
    const char8_t* archive;   // beside the item
    const char8_t* wrongPassword;  // null: the archive is not encrypted
};
void PrintTo(const SettingsCase& c, std::ostream* out) { *out << c.name; }

class PackedWithSettings : public PackedArchive, public ::testing::WithParamInterface<SettingsCase> {};

TEST_P(PackedWithSettings, ArchiveBesideTheItemOpensAsSet) {
    const SettingsCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(Prepare(c.programFolder));
    ASSERT_TRUE(packer_->WriteSettings(Gbk(c.password), Gbk(c.nameShowsPassword)));
    if (c.comment) {
        ASSERT_TRUE(packer_->WriteComment(Utf8(c.comment)));
    }
    ASSERT_EQ(PrivateProfileValue(packer_->Data() + Gbk(u8"\\压缩配置.ini"), u8"密码"), Gbk(c.password).Bytes());
    const Text item = Item(u8"数据.txt");
    ASSERT_TRUE(WriteWholeFile(item, "data"));

    ASSERT_EQ(packer_->Run({item}, current_), 0);

    const Text archive = Item(c.archive);
    ASSERT_EQ(ListFolder(items_), Listing({Gbk(u8"数据.txt"), Gbk(c.archive)}));
    const std::optional<std::string> password =
        c.wrongPassword ? std::optional<std::string>(Utf8(c.password)) : std::nullopt;
    const Opened opened = Open(archive, password);
    EXPECT_EQ(opened.names, std::vector<std::string>{Utf8(u8"数据.txt")}) << opened.output;
    EXPECT_EQ(opened.comment, c.comment ? Utf8(c.comment) : Utf8(u8"注释")) << opened.output;
    EXPECT_EQ(opened.comment, CommentFile());
    if (c.wrongPassword) {
        ExpectEncrypted(archive, opened, Utf8(c.wrongPassword));
    } else {
        EXPECT_EQ(opened.details, "Details: RAR 5, solid") << opened.output;
        EXPECT_EQ(opened.testExitCode, 0) << "file data is encrypted";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Settings, PackedWithSettings,
    ::testing::Values(
        SettingsCase{"EditedSeveralLineComment", u8"packer", u8"38wf", u8"真",
                     u8"第一行 first line\r\n第二行：✓ «UTF-8»\n\n  最后一行\n", u8"数据（密码：38wf）.rar", u8"38wF"},
        SettingsCase{"NameWithoutPassword", u8"packer", u8"38wf", u8"假", nullptr, u8"数据.rar", u8"38w"},
        SettingsCase{"EmptyPasswordIsNotEncrypted", u8"packer", u8"", u8"真", nullptr, u8"数据.rar", nullptr},
        SettingsCase{"ProgramFolderWithBlanks", u8"Program Files (x86)", u8"38wf", u8"真", nullptr,
                     u8"数据（密码：38wf）.rar", u8"38wf "},
        SettingsCase{"PasswordWithBlank", u8"packer", u8"a b", u8"真", nullptr, u8"数据（密码：a b）.rar", u8"a"},
        // What cmd.exe would leave of it if it split at & or expanded %OS%.
        SettingsCase{"PasswordWithAmpersandAndPercent", u8"packer", u8"a&b%OS%", u8"真", nullptr,
                     u8"数据（密码：a&b%OS%）.rar", u8"a"}),
    [](const auto& info) { return std::string(info.param.name); });

// What a user does: pack, change the item, pack again. The second archive holds the item
// as it is now (the archiver never updates the first one), and the first stays byte for
// byte as it was.
TEST_F(PackedArchive, SecondDropPacksTheItemAsItIsNowBesideTheFirstArchive) {
    ASSERT_NO_FATAL_FAILURE(Prepare());
    const std::string password = BytesOfHex(PACKER_DEFAULT_PASSWORD_HEX);
    const Text folder = Item(u8"项目");
    ASSERT_TRUE(MakeFolder(folder));
    ASSERT_TRUE(WriteWholeFile(Item(u8"项目\\公开.txt"), "public"));
    ASSERT_TRUE(WriteWholeFile(Item(u8"项目\\私人.txt"), "private"));
    ASSERT_EQ(packer_->Run({folder}, current_), 0);
    const Text first = Item(u8"项目（密码：") + Text(password) + Gbk(u8"）.rar");
    const std::optional<std::string> firstBytes = ReadWholeFile(first);
    ASSERT_NE(firstBytes, std::nullopt);

    ASSERT_TRUE(DeleteFileA(Item(u8"项目\\私人.txt").CStr()));
    ASSERT_TRUE(WriteWholeFile(Item(u8"项目\\新.txt"), "new"));
    ASSERT_EQ(packer_->Run({folder}, current_), 0);

    EXPECT_EQ(ReadWholeFile(first), firstBytes);
    const Text second = Item(u8"项目（密码：") + Text(password) + Gbk(u8"）(2).rar");
    const Opened opened = Open(second, password);
    EXPECT_EQ(opened.names, Sorted({Utf8(u8"项目"), Utf8(u8"项目/公开.txt"), Utf8(u8"项目/新.txt")})) << opened.output;
    ExpectEncrypted(second, opened, password + "x");
    EXPECT_EQ(ListFolder(items_), Listing({Gbk(u8"项目"), Text(first.Bytes().substr(items_.Size() + 1)),
                                           Text(second.Bytes().substr(items_.Size() + 1))}));
}

// With the password left out of the name, a changed password cannot reach the old
// archive's name: the new archive takes the next name and opens with the new password.
TEST_F(PackedArchive, ChangedPasswordMakesANewArchiveWithIt) {
    ASSERT_NO_FATAL_FAILURE(Prepare());
    ASSERT_TRUE(packer_->WriteSettings(Text("old1"), Gbk(u8"假")));
    const Text item = Item(u8"数据.txt");
    ASSERT_TRUE(WriteWholeFile(item, "data"));
    ASSERT_EQ(packer_->Run({item}, current_), 0);
    const std::optional<std::string> firstBytes = ReadWholeFile(Item(u8"数据.rar"));
    ASSERT_NE(firstBytes, std::nullopt);

    ASSERT_TRUE(packer_->WriteSettings(Text("new2"), Gbk(u8"假")));
    ASSERT_EQ(packer_->Run({item}, current_), 0);

    EXPECT_EQ(ReadWholeFile(Item(u8"数据.rar")), firstBytes);
    ExpectEncrypted(Item(u8"数据.rar"), Open(Item(u8"数据.rar"), "old1"), "new2");
    const Opened opened = Open(Item(u8"数据(2).rar"), "new2");
    EXPECT_EQ(opened.names, std::vector<std::string>{Utf8(u8"数据.txt")}) << opened.output;
    ExpectEncrypted(Item(u8"数据(2).rar"), opened, "old1");
}

// The archiver takes long paths itself; the program's own steps (the folder test, the
// publishing, the clean-up) must not be what fails past MAX_PATH.
TEST_F(PackedArchive, ItemDeeperThanMaxPathIsPackedBesideItself) {
    ASSERT_NO_FATAL_FAILURE(Prepare());
    const std::string password = BytesOfHex(PACKER_DEFAULT_PASSWORD_HEX);
    Text folder = items_;
    for (const char* level : {"level-one-", "level-two-", "level-three-"}) {
        folder += Text("\\") + Text(std::string(level) + std::string(90, 'x'));
        ASSERT_TRUE(MakeFolder(folder));
    }
    const Text item = folder + Gbk(u8"\\深层资料");
    ASSERT_TRUE(MakeFolder(item));
    ASSERT_TRUE(WriteWholeFile(item + Gbk(u8"\\说明.txt"), "deep"));
    ASSERT_GT(WideOfGbk(item).size(), 300u);

    ASSERT_EQ(packer_->Run({item}, current_), 0);

    const Text archive = folder + Gbk(u8"\\深层资料（密码：") + Text(password) + Gbk(u8"）.rar");
    EXPECT_EQ(ListFolder(folder), Listing({Gbk(u8"深层资料"), Gbk(u8"深层资料（密码：") + Text(password) + Gbk(u8"）.rar")}));
    const Opened opened = Open(archive, password);
    EXPECT_EQ(opened.names, Sorted({Utf8(u8"深层资料"), Utf8(u8"深层资料/说明.txt")})) << opened.output;
}

// Items deeper still: the archiver's line holds the item's path, and its folder's for the
// run's files. Paths of 1,600 and 2,300 characters pack (the latter with the item named once
// on the line); one of 2,900 makes a line cmd.exe refuses, and then the item gets no archive
// with a reason that names its length, nothing is written beside it and the archiver never
// starts.
struct DeepCase {
    const char* name;
    std::size_t levels;  // folders of 190 characters each, below the items folder
    bool packs;
};
void PrintTo(const DeepCase& c, std::ostream* out) { *out << c.name; }

class PackedDeepItem : public PackedArchive, public ::testing::WithParamInterface<DeepCase> {};

TEST_P(PackedDeepItem, PacksOrNamesTheLength) {
    const DeepCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(Prepare());
    ASSERT_TRUE(packer_->WriteSettings(Text("38wf"), Gbk(u8"真"), Gbk(u8"日志=真")));
    std::wstring folder = WideOfGbk(items_);
    for (std::size_t level = 0; level < c.levels; ++level) {
        folder += L"\\" + std::to_wstring(level) + L"-" + std::wstring(188, L'x');
        ASSERT_TRUE(CreateDirectoryW((L"\\\\?\\" + folder).c_str(), nullptr)) << folder.size();
    }
    const std::wstring item = folder + L"\\资料";
    ASSERT_TRUE(CreateDirectoryW((L"\\\\?\\" + item).c_str(), nullptr));
    ASSERT_TRUE(WriteWholeFileWide(L"\\\\?\\" + item + L"\\说明.txt", "deep"));

    const long exitCode = packer_->RunWide({item}, WideOfGbk(current_));

    const std::vector<std::wstring> beside = ListFolderWide(L"\\\\?\\" + folder);
    if (c.packs) {
        ASSERT_EQ(exitCode, 0) << LastOutcome(packer_->Log());
        ASSERT_EQ(beside, (std::vector<std::wstring>{L"资料", L"资料（密码：38wf）.rar"}));
        // unrar takes no path this long: the archive is looked at once moved up.
        const std::wstring moved = WideOfGbk(temp_ / Text("deep.rar"));
        ASSERT_TRUE(MoveFileW((L"\\\\?\\" + folder + L"\\资料（密码：38wf）.rar").c_str(), moved.c_str()));
        const UnrarResult listed = RunUnrarWide({L"lb", L"-p38wf", moved});
        EXPECT_EQ(listed.exitCode, 0) << listed.error;
        EXPECT_NE(listed.output.find(Utf8(u8"资料/说明.txt\n")), std::string::npos) << listed.output;
    } else {
        EXPECT_EQ(exitCode, 2);
        EXPECT_EQ(LastOutcome(packer_->Log()),
                  Utf8(u8"未压缩：路径太长（") + std::to_string(item.size()) +
                      Utf8(u8" 个字符），压缩程序的命令行放不下（请移到路径短一些的文件夹里再压缩）"));
        EXPECT_EQ(beside, std::vector<std::wstring>{L"资料"});
        EXPECT_GT(item.size(), 2800u);
    }
}

INSTANTIATE_TEST_SUITE_P(Depths, PackedDeepItem,
                         ::testing::Values(DeepCase{"SixteenHundredCharacters", 8, true},
                                           DeepCase{"TwentyThreeHundredCharacters", 12, true},
                                           DeepCase{"TwentyNineHundredCharacters", 15, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Two drops of one item at the same moment: each archive is whole and has a name of its
// own; neither run can take the other's name or write into its archive.
TEST_F(PackedArchive, TwoRunsAtOnceGiveTwoCompleteArchives) {
    ASSERT_NO_FATAL_FAILURE(Prepare());
    const std::string password = BytesOfHex(PACKER_DEFAULT_PASSWORD_HEX);
    const Text folder = Item(u8"照片");
    ASSERT_TRUE(MakeFolder(folder));
    // Enough data that the two archivers work at the same time.
    std::string data;
    for (unsigned i = 0; data.size() < 4'000'000; ++i) data += std::to_string(i * 2654435761u);
    for (const char8_t* name : {u8"照片\\一.bin", u8"照片\\二.bin"}) ASSERT_TRUE(WriteWholeFile(Item(name), data));

    const std::vector<long> codes =
        RunTogether(Text("\"") + packer_->Program() + Text("\" \"") + folder + Text("\""), current_, 2);

    EXPECT_EQ(codes, (std::vector<long>{0, 0}));
    const Text first = Gbk(u8"照片（密码：") + Text(password) + Gbk(u8"）.rar");
    const Text second = Gbk(u8"照片（密码：") + Text(password) + Gbk(u8"）(2).rar");
    EXPECT_EQ(ListFolder(items_), Listing({Gbk(u8"照片"), first, second}));
    for (const Text& archive : {first, second}) {
        const Opened opened = Open(items_ + Text("\\") + archive, password);
        EXPECT_EQ(opened.names, Sorted({Utf8(u8"照片"), Utf8(u8"照片/一.bin"), Utf8(u8"照片/二.bin")})) << opened.output;
        EXPECT_EQ(opened.testExitCode, 0) << opened.output;
    }
}

// Editors save settings as UTF-8 (with or without a byte-order mark) or as Notepad's
// "Unicode": each gives the archive the GBK file gives, name and password alike.
class PackedWithEncoding : public PackedArchive, public ::testing::WithParamInterface<SavedAs> {};

TEST_P(PackedWithEncoding, SettingsGiveTheSameArchiveInEveryEncoding) {
    ASSERT_NO_FATAL_FAILURE(Prepare());
    ASSERT_TRUE(packer_->WriteSettingsFile(GetParam().encode(u8"[初始化]\r\n密码=秘密#1\r\n文件名带密码=真\r\n")));
    const Text item = Item(u8"数据.txt");
    ASSERT_TRUE(WriteWholeFile(item, "data"));

    ASSERT_EQ(packer_->Run({item}, current_), 0);

    ASSERT_EQ(ListFolder(items_), Listing({Gbk(u8"数据.txt"), Gbk(u8"数据（密码：秘密#1）.rar")}));
    const Opened opened = Open(Item(u8"数据（密码：秘密#1）.rar"), Utf8(u8"秘密#1"));
    EXPECT_EQ(opened.names, std::vector<std::string>{Utf8(u8"数据.txt")}) << opened.output;
    ExpectEncrypted(Item(u8"数据（密码：秘密#1）.rar"), opened, Utf8(u8"秘密#"));
}

INSTANTIATE_TEST_SUITE_P(Encodings, PackedWithEncoding,
                         ::testing::ValuesIn(kEditorEncodings),
                         [](const auto& info) { return std::string(info.param.name); });

// A password that code page 936 cannot hold reaches the archiver unchanged on its UTF-16
// line: the archive is locked with exactly the password typed, and no other opens it.
TEST_F(PackedArchive, PasswordCodePage936CannotHoldLocksTheArchive) {
    ASSERT_NO_FATAL_FAILURE(Prepare());
    ASSERT_TRUE(packer_->WriteSettingsFile(Utf8(u8"[初始化]\r\n密码=한글\r\n文件名带密码=假\r\n")));
    const Text item = Item(u8"数据.txt");
    ASSERT_TRUE(WriteWholeFile(item, "data"));

    ASSERT_EQ(packer_->Run({item}, current_), 0);

    EXPECT_EQ(ListFolder(items_), Listing({Gbk(u8"数据.txt"), Gbk(u8"数据.rar")}));
    EXPECT_EQ(ListFolder(current_), "");
    EXPECT_EQ(RunUnrarWide({L"t", L"-p" + Wide(u8"한글"), WideOfGbk(Item(u8"数据.rar"))}).exitCode, 0);
    EXPECT_NE(RunUnrarWide({L"t", L"-p??", WideOfGbk(Item(u8"数据.rar"))}).exitCode, 0) << "no best fit opens it";
}

// Two items: nothing is packed, neither beside the items nor in the current folder.
TEST_F(PackedArchive, TwoItemsGiveNoArchive) {
    ASSERT_NO_FATAL_FAILURE(Prepare());
    ASSERT_TRUE(WriteWholeFile(Item(u8"一.txt"), "1"));
    ASSERT_TRUE(WriteWholeFile(Item(u8"二.txt"), "2"));

    ASSERT_EQ(packer_->Run({Item(u8"一.txt"), Item(u8"二.txt")}, current_), 3);

    EXPECT_EQ(ListFolder(items_), Listing({Gbk(u8"一.txt"), Gbk(u8"二.txt")}));
    EXPECT_EQ(ListFolder(current_), "");
}

// Names that code page 936 cannot hold (Korean, emoji, accented letters) are packed under
// their own names: the archive lies beside the item, named as any other, holds the item's
// files under their real names and gives back their bytes; nothing else is left behind.
struct UnicodeCase {
    const char* name;
    const char8_t* folder;                   // below the items folder, "" for none
    const char8_t* item;
    std::vector<const char8_t*> files;       // inside a folder item; none for a file item
    const char8_t* archive;
    std::vector<std::string> members;        // as unrar lists them
    DWORD attributes = 0;                    // set on the item besides what it has
};
void PrintTo(const UnicodeCase& c, std::ostream* out) { *out << c.name; }

class PackedUnicodeName : public PackedArchive, public ::testing::WithParamInterface<UnicodeCase> {};

TEST_P(PackedUnicodeName, ArchiveBesideTheItemUnderItsOwnName) {
    const UnicodeCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(Prepare());
    ASSERT_TRUE(packer_->WriteSettings(Text("38wf"), Gbk(u8"真")));
    const std::string password = "38wf";
    const std::wstring folder = WideOfGbk(items_) + (*c.folder ? L"\\" + Wide(c.folder) : L"");
    if (*c.folder) {
        ASSERT_TRUE(CreateDirectoryW(folder.c_str(), nullptr));
    }
    const std::wstring item = folder + L"\\" + Wide(c.item);
    std::vector<std::pair<std::wstring, std::string>> contents;  // relative name, bytes
    if (c.files.empty()) {
        contents.emplace_back(Wide(c.item), "content of " + Utf8(c.item));
        ASSERT_TRUE(WriteWholeFileWide(item, contents.back().second));
    } else {
        ASSERT_TRUE(CreateDirectoryW(item.c_str(), nullptr));
        for (const char8_t* file : c.files) {
            contents.emplace_back(Wide(c.item) + L"\\" + Wide(file), "content of " + Utf8(file));
            ASSERT_TRUE(WriteWholeFileWide(folder + L"\\" + contents.back().first, contents.back().second));
        }
    }

    if (c.attributes != 0) {
        ASSERT_TRUE(SetFileAttributesW(item.c_str(), GetFileAttributesW(item.c_str()) | c.attributes));
    }

    ASSERT_EQ(packer_->RunWide({item}, WideOfGbk(current_)), 0);

    std::vector<std::wstring> expectedListing{Wide(c.item), Wide(c.archive)};
    std::sort(expectedListing.begin(), expectedListing.end());
    EXPECT_EQ(ListFolderWide(folder), expectedListing) << "the list file or the temporary archive is left";
    const std::wstring archive = folder + L"\\" + Wide(c.archive);
    const std::wstring passwordSwitch = L"-p" + WideOfGbk(Text(password));
    const UnrarResult listed = RunUnrarWide({L"lb", passwordSwitch, archive});
    std::vector<std::string> members;
    for (std::size_t start = 0, end; (end = listed.output.find('\n', start)) != std::string::npos; start = end + 1) {
        std::string line = listed.output.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty()) members.push_back(line);
    }
    EXPECT_EQ(Sorted(members), Sorted(c.members)) << listed.error << listed.output;

    const std::wstring extracted = WideOfGbk(temp_.Path()) + L"\\extracted";
    ASSERT_TRUE(CreateDirectoryW(extracted.c_str(), nullptr));
    const UnrarResult unpacked = RunUnrarWide({L"x", passwordSwitch, archive, extracted + L"\\"});
    EXPECT_EQ(unpacked.exitCode, 0) << unpacked.error << unpacked.output;
    for (const auto& [name, bytes] : contents) EXPECT_EQ(ReadWholeFileWide(extracted + L"\\" + name), bytes) << Utf8Of(name);
}

INSTANTIATE_TEST_SUITE_P(
    Names, PackedUnicodeName,
    ::testing::Values(
        UnicodeCase{"KoreanFolderWithEmojiFile", u8"", u8"한국어 자료", {u8"🎉.txt"}, u8"한국어 자료（密码：38wf）.rar",
                    {Utf8(u8"한국어 자료"), Utf8(u8"한국어 자료/🎉.txt")}},
        UnicodeCase{"AccentedFile", u8"", u8"café ñ.txt", {}, u8"café ñ（密码：38wf）.rar", {Utf8(u8"café ñ.txt")}},
        UnicodeCase{"ChineseAndEmojiFile", u8"", u8"报告🎉.txt", {}, u8"报告🎉（密码：38wf）.rar", {Utf8(u8"报告🎉.txt")}},
        UnicodeCase{"ChineseFileInEmojiFolder", u8"🎉", u8"报告.docx", {}, u8"报告（密码：38wf）.rar",
                    {Utf8(u8"报告.docx")}},
        // A dot that starts the name ends no stem: the whole name names the archive.
        UnicodeCase{"DotNamedFile", u8"", u8".gitignore", {}, u8".gitignore（密码：38wf）.rar", {Utf8(u8".gitignore")}},
        // Wine shows a dot-named folder hidden, as Windows shows one the user hid.
        UnicodeCase{"DotNamedFolder", u8"", u8".config", {u8"设置.json"}, u8".config（密码：38wf）.rar",
                    {Utf8(u8".config"), Utf8(u8".config/设置.json")}},
        UnicodeCase{"HiddenSystemFolderWithADot", u8"", u8"报告 v2.1", {u8"表.xlsx"}, u8"报告 v2.1（密码：38wf）.rar",
                    {Utf8(u8"报告 v2.1"), Utf8(u8"报告 v2.1/表.xlsx")}, FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
