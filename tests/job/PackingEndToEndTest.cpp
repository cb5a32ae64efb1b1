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
#include "unixrun/Utf8.h"
#include "support/OpenedArchive.h"
#include "support/PackerFixture.h"
#include "support/Unrar.h"

namespace {

// Data and headers are encrypted: the archive lists and tests with the password, and
// without it, or with a near miss, it lists nothing.
void ExpectEncrypted(const WideText& archive, const Opened& opened, const std::wstring& wrongPassword) {
    EXPECT_EQ(opened.details, L"Details: RAR 5, solid, encrypted headers") << opened.output;
    EXPECT_EQ(opened.testExitCode, 0) << opened.output;
    EXPECT_NE(RunUnrar({WideText(L"l"), PasswordSwitch(std::nullopt), archive}).exitCode, 0);
    EXPECT_NE(RunUnrar({WideText(L"l"), PasswordSwitch(wrongPassword), archive}).exitCode, 0);
}

class PackedArchive : public PackerFixture {
protected:
    void Prepare(const wchar_t* programFolder = L"packer") {
        ASSERT_NO_FATAL_FAILURE(MakePacker(programFolder));
        ASSERT_TRUE(MakeFolder(current_));
    }
    // The comment file as the text it holds (UTF-8, as the program writes it and as these tests do).
    std::wstring CommentFile() const {
        return WideFromUtf8(ViewOf(ReadWholeFile(packer_->Data() / L"注释.txt").value_or(Bytes())));
    }
};

// First start: the program writes its default settings, comment and Rar.exe, then packs.
TEST_F(PackedArchive, DefaultSettingsPackAFolderTreeAndAFileBesideThem) {
    ASSERT_NO_FATAL_FAILURE(Prepare());
    const std::wstring password = DefaultPassword();
    const WideText folder = Item(L"项目资料");
    for (const wchar_t* sub : {L"项目资料", L"项目资料\\子目录", L"项目资料\\子目录\\深层", L"项目资料\\空"})
        ASSERT_TRUE(MakeFolder(Item(sub)));
    ASSERT_TRUE(WriteWholeFile(Item(L"项目资料\\说明.txt"), BytesOf("readme")));
    ASSERT_TRUE(WriteWholeFile(Item(L"项目资料\\子目录\\深层\\数据.txt"), BytesOf("deep data")));
    const WideText file = Item(L"报告 2024.docx");
    ASSERT_TRUE(WriteWholeFile(file, BytesOf("report")));
    // A bare name on the archiver's line would be a mask for every subfolder of the
    // current folder: a file named c there must stay out of the archives.
    ASSERT_TRUE(MakeFolder(current_ / L"sub"));
    ASSERT_TRUE(WriteWholeFile(current_ / L"sub\\c", BytesOf("not the item")));

    ASSERT_EQ(packer_->Run({folder}, current_), 0);
    ASSERT_EQ(packer_->Run({file}, current_), 0);

    const std::wstring folderArchive = L"项目资料（密码：" + password + L"）.rar";
    const std::wstring fileArchive = L"报告 2024（密码：" + password + L"）.rar";
    EXPECT_EQ(ListFolder(items_), Listing({L"项目资料", folderArchive, L"报告 2024.docx", fileArchive}));
    EXPECT_EQ(ListFolder(current_), L"sub");

    // -ep1: the folder's own name is the top level, with everything below it.
    const WideText folderArchivePath = items_ / folderArchive;
    const Opened packedFolder = Open(folderArchivePath, password);
    EXPECT_EQ(packedFolder.names,
              Sorted({L"项目资料", L"项目资料/说明.txt", L"项目资料/子目录",
                      L"项目资料/子目录/深层", L"项目资料/子目录/深层/数据.txt", L"项目资料/空"}))
        << packedFolder.output;
    EXPECT_EQ(packedFolder.comment, L"注释");
    EXPECT_EQ(packedFolder.comment, CommentFile());
    ExpectEncrypted(folderArchivePath, packedFolder, password.substr(0, password.size() - 1));

    const WideText fileArchivePath = items_ / fileArchive;
    const Opened packedFile = Open(fileArchivePath, password);
    EXPECT_EQ(packedFile.names, std::vector<std::wstring>{L"报告 2024.docx"}) << packedFile.output;
    EXPECT_EQ(packedFile.comment, L"注释");
    ExpectEncrypted(fileArchivePath, packedFile, password + L"x");
}

// Settings and comment written before the run; one file packed.
struct SettingsCase {
    const char* name;
    const wchar_t* programFolder;
    const wchar_t* password;  // as written, and as the INI reader gives it back
    const wchar_t* nameShowsPassword;
    const wchar_t* comment;   // null: the program writes its default
    const wchar_t* archive;   // beside the item
    const wchar_t* wrongPassword;  // null: the archive is not encrypted
};
void PrintTo(const SettingsCase& c, std::ostream* out) { *out << c.name; }

class PackedWithSettings : public PackedArchive, public ::testing::WithParamInterface<SettingsCase> {};

TEST_P(PackedWithSettings, ArchiveBesideTheItemOpensAsSet) {
    const SettingsCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(Prepare(c.programFolder));
    ASSERT_TRUE(packer_->WriteSettings(c.password, c.nameShowsPassword));
    if (c.comment) {
        ASSERT_TRUE(packer_->WriteComment(Utf8(c.comment)));
    }
    ASSERT_EQ(PrivateProfileValue(packer_->Data() / L"压缩配置.ini", L"密码"), c.password);
    const WideText item = Item(L"数据.txt");
    ASSERT_TRUE(WriteWholeFile(item, BytesOf("data")));

    ASSERT_EQ(packer_->Run({item}, current_), 0);

    const WideText archive = Item(c.archive);
    ASSERT_EQ(ListFolder(items_), Listing({L"数据.txt", c.archive}));
    const std::optional<std::wstring> password =
        c.wrongPassword ? std::optional<std::wstring>(c.password) : std::nullopt;
    const Opened opened = Open(archive, password);
    EXPECT_EQ(opened.names, std::vector<std::wstring>{L"数据.txt"}) << opened.output;
    EXPECT_EQ(opened.comment, c.comment ? c.comment : L"注释") << opened.output;
    EXPECT_EQ(opened.comment, CommentFile());
    if (c.wrongPassword) {
        ExpectEncrypted(archive, opened, c.wrongPassword);
    } else {
        EXPECT_EQ(opened.details, L"Details: RAR 5, solid") << opened.output;
        EXPECT_EQ(opened.testExitCode, 0) << "file data is encrypted";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Settings, PackedWithSettings,
    ::testing::Values(
        SettingsCase{"EditedSeveralLineComment", L"packer", L"38wf", L"真",
                     L"第一行 first line\r\n第二行：✓ «UTF-8»\n\n  最后一行\n", L"数据（密码：38wf）.rar", L"38wF"},
        SettingsCase{"NameWithoutPassword", L"packer", L"38wf", L"假", nullptr, L"数据.rar", L"38w"},
        SettingsCase{"EmptyPasswordIsNotEncrypted", L"packer", L"", L"真", nullptr, L"数据.rar", nullptr},
        SettingsCase{"ProgramFolderWithBlanks", L"Program Files (x86)", L"38wf", L"真", nullptr,
                     L"数据（密码：38wf）.rar", L"38wf "},
        SettingsCase{"PasswordWithBlank", L"packer", L"a b", L"真", nullptr, L"数据（密码：a b）.rar", L"a"},
        // What cmd.exe would leave of it if it split at & or expanded %OS%.
        SettingsCase{"PasswordWithAmpersandAndPercent", L"packer", L"a&b%OS%", L"真", nullptr,
                     L"数据（密码：a&b%OS%）.rar", L"a"}),
    [](const auto& info) { return std::string(info.param.name); });

// What a user does: pack, change the item, pack again. The second archive holds the item
// as it is now (the archiver never updates the first one), and the first stays byte for
// byte as it was.
TEST_F(PackedArchive, SecondDropPacksTheItemAsItIsNowBesideTheFirstArchive) {
    ASSERT_NO_FATAL_FAILURE(Prepare());
    const std::wstring password = DefaultPassword();
    const WideText folder = Item(L"项目");
    ASSERT_TRUE(MakeFolder(folder));
    ASSERT_TRUE(WriteWholeFile(Item(L"项目\\公开.txt"), BytesOf("public")));
    ASSERT_TRUE(WriteWholeFile(Item(L"项目\\私人.txt"), BytesOf("private")));
    ASSERT_EQ(packer_->Run({folder}, current_), 0);
    const WideText first = Item(L"项目（密码：" + password + L"）.rar");
    const std::optional<Bytes> firstBytes = ReadWholeFile(first);
    ASSERT_NE(firstBytes, std::nullopt);

    ASSERT_TRUE(DeleteFileW(Item(L"项目\\私人.txt").CStr()));
    ASSERT_TRUE(WriteWholeFile(Item(L"项目\\新.txt"), BytesOf("new")));
    ASSERT_EQ(packer_->Run({folder}, current_), 0);

    EXPECT_EQ(ReadWholeFile(first), firstBytes);
    const WideText second = Item(L"项目（密码：" + password + L"）(2).rar");
    const Opened opened = Open(second, password);
    EXPECT_EQ(opened.names, Sorted({L"项目", L"项目/公开.txt", L"项目/新.txt"})) << opened.output;
    ExpectEncrypted(second, opened, password + L"x");
    EXPECT_EQ(ListFolder(items_), Listing({L"项目", first.units.substr(items_.units.size() + 1),
                                           second.units.substr(items_.units.size() + 1)}));
}

// With the password left out of the name, a changed password cannot reach the old
// archive's name: the new archive takes the next name and opens with the new password.
TEST_F(PackedArchive, ChangedPasswordMakesANewArchiveWithIt) {
    ASSERT_NO_FATAL_FAILURE(Prepare());
    ASSERT_TRUE(packer_->WriteSettings(L"old1", L"假"));
    const WideText item = Item(L"数据.txt");
    ASSERT_TRUE(WriteWholeFile(item, BytesOf("data")));
    ASSERT_EQ(packer_->Run({item}, current_), 0);
    const std::optional<Bytes> firstBytes = ReadWholeFile(Item(L"数据.rar"));
    ASSERT_NE(firstBytes, std::nullopt);

    ASSERT_TRUE(packer_->WriteSettings(L"new2", L"假"));
    ASSERT_EQ(packer_->Run({item}, current_), 0);

    EXPECT_EQ(ReadWholeFile(Item(L"数据.rar")), firstBytes);
    ExpectEncrypted(Item(L"数据.rar"), Open(Item(L"数据.rar"), L"old1"), L"new2");
    const Opened opened = Open(Item(L"数据(2).rar"), L"new2");
    EXPECT_EQ(opened.names, std::vector<std::wstring>{L"数据.txt"}) << opened.output;
    ExpectEncrypted(Item(L"数据(2).rar"), opened, L"old1");
}

// The archiver takes long paths itself; the program's own steps (the folder test, the
// publishing, the clean-up) must not be what fails past MAX_PATH.
TEST_F(PackedArchive, ItemDeeperThanMaxPathIsPackedBesideItself) {
    ASSERT_NO_FATAL_FAILURE(Prepare());
    const std::wstring password = DefaultPassword();
    WideText folder = items_;
    for (const wchar_t* level : {L"level-one-", L"level-two-", L"level-three-"}) {
        folder = folder / (level + std::wstring(90, L'x'));
        ASSERT_TRUE(MakeFolder(folder));
    }
    const WideText item = folder / L"深层资料";
    ASSERT_TRUE(MakeFolder(item));
    ASSERT_TRUE(WriteWholeFile(item / L"说明.txt", BytesOf("deep")));
    ASSERT_GT(item.units.size(), 300u);

    ASSERT_EQ(packer_->Run({item}, current_), 0);

    const WideText archive = folder / (L"深层资料（密码：" + password + L"）.rar");
    EXPECT_EQ(ListFolder(folder), Listing({L"深层资料", L"深层资料（密码：" + password + L"）.rar"}));
    const Opened opened = Open(archive, password);
    EXPECT_EQ(opened.names, Sorted({L"深层资料", L"深层资料/说明.txt"})) << opened.output;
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
    ASSERT_TRUE(packer_->WriteSettings(L"38wf", L"真", L"日志=真"));
    WideText folder = items_;
    for (std::size_t level = 0; level < c.levels; ++level) {
        folder = folder / (std::to_wstring(level) + L"-" + std::wstring(188, L'x'));
        ASSERT_TRUE(MakeFolder(folder)) << folder.units.size();
    }
    const WideText item = folder / L"资料";
    ASSERT_TRUE(MakeFolder(item));
    ASSERT_TRUE(WriteWholeFile(item / L"说明.txt", BytesOf("deep")));

    const long exitCode = packer_->Run({item}, current_);

    const std::vector<std::wstring> beside = ListFolderNames(folder);
    if (c.packs) {
        ASSERT_EQ(exitCode, 0) << LastOutcome(packer_->Log());
        ASSERT_EQ(beside, (std::vector<std::wstring>{L"资料", L"资料（密码：38wf）.rar"}));
        // unrar takes no path this long: the archive is looked at once moved up.
        const WideText moved = temp_ / L"deep.rar";
        ASSERT_TRUE(MoveFileW((L"\\\\?\\" + folder.units + L"\\资料（密码：38wf）.rar").c_str(), moved.CStr()));
        const UnrarResult listed = RunUnrar({WideText(L"lb"), WideText(L"-p38wf"), moved});
        EXPECT_EQ(listed.exitCode, 0) << listed.error;
        EXPECT_NE(listed.output.find(L"资料/说明.txt\n"), std::wstring::npos) << listed.output;
    } else {
        EXPECT_EQ(exitCode, 2);
        EXPECT_EQ(LastOutcome(packer_->Log()),
                  L"未压缩：路径太长（" + std::to_wstring(item.units.size()) +
                      L" 个字符），压缩程序的命令行放不下（请移到路径短一些的文件夹里再压缩）");
        EXPECT_EQ(beside, std::vector<std::wstring>{L"资料"});
        EXPECT_GT(item.units.size(), 2800u);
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
    const std::wstring password = DefaultPassword();
    const WideText folder = Item(L"照片");
    ASSERT_TRUE(MakeFolder(folder));
    // Enough data that the two archivers work at the same time.
    std::string data;
    for (unsigned i = 0; data.size() < 4'000'000; ++i) data += std::to_string(i * 2654435761u);
    for (const wchar_t* name : {L"照片\\一.bin", L"照片\\二.bin"}) ASSERT_TRUE(WriteWholeFile(Item(name), BytesOf(data)));

    const std::vector<long> codes =
        RunTogether(WideText(L"\"" + packer_->Program().units + L"\" \"" + folder.units + L"\""), current_, 2);

    EXPECT_EQ(codes, (std::vector<long>{0, 0}));
    const std::wstring first = L"照片（密码：" + password + L"）.rar";
    const std::wstring second = L"照片（密码：" + password + L"）(2).rar";
    EXPECT_EQ(ListFolder(items_), Listing({L"照片", first, second}));
    for (const std::wstring& archive : {first, second}) {
        const Opened opened = Open(items_ / archive, password);
        EXPECT_EQ(opened.names, Sorted({L"照片", L"照片/一.bin", L"照片/二.bin"})) << opened.output;
        EXPECT_EQ(opened.testExitCode, 0) << opened.output;
    }
}

// Editors save settings as UTF-8 (with or without a byte-order mark) or as Notepad's
// "Unicode": each gives the archive the GBK file gives, name and password alike.
class PackedWithEncoding : public PackedArchive, public ::testing::WithParamInterface<SavedAs> {};

TEST_P(PackedWithEncoding, SettingsGiveTheSameArchiveInEveryEncoding) {
    ASSERT_NO_FATAL_FAILURE(Prepare());
    ASSERT_TRUE(packer_->WriteSettingsFile(GetParam().encode(L"[初始化]\r\n密码=秘密#1\r\n文件名带密码=真\r\n")));
    const WideText item = Item(L"数据.txt");
    ASSERT_TRUE(WriteWholeFile(item, BytesOf("data")));

    ASSERT_EQ(packer_->Run({item}, current_), 0);

    ASSERT_EQ(ListFolder(items_), Listing({L"数据.txt", L"数据（密码：秘密#1）.rar"}));
    const Opened opened = Open(Item(L"数据（密码：秘密#1）.rar"), L"秘密#1");
    EXPECT_EQ(opened.names, std::vector<std::wstring>{L"数据.txt"}) << opened.output;
    ExpectEncrypted(Item(L"数据（密码：秘密#1）.rar"), opened, L"秘密#");
}

INSTANTIATE_TEST_SUITE_P(Encodings, PackedWithEncoding,
                         ::testing::ValuesIn(kEditorEncodings),
                         [](const auto& info) { return std::string(info.param.name); });

// A password that code page 936 cannot hold reaches the archiver unchanged on its UTF-16
// line: the archive is locked with exactly the password typed, and no other opens it.
TEST_F(PackedArchive, PasswordCodePage936CannotHoldLocksTheArchive) {
    ASSERT_NO_FATAL_FAILURE(Prepare());
    ASSERT_TRUE(packer_->WriteSettingsFile(Utf8(L"[初始化]\r\n密码=한글\r\n文件名带密码=假\r\n")));
    const WideText item = Item(L"数据.txt");
    ASSERT_TRUE(WriteWholeFile(item, BytesOf("data")));

    ASSERT_EQ(packer_->Run({item}, current_), 0);

    EXPECT_EQ(ListFolder(items_), Listing({L"数据.txt", L"数据.rar"}));
    EXPECT_EQ(ListFolder(current_), L"");
    EXPECT_EQ(RunUnrar({WideText(L"t"), WideText(L"-p한글"), Item(L"数据.rar")}).exitCode, 0);
    EXPECT_NE(RunUnrar({WideText(L"t"), WideText(L"-p??"), Item(L"数据.rar")}).exitCode, 0) << "no best fit opens it";
}

// Two items: nothing is packed, neither beside the items nor in the current folder.
TEST_F(PackedArchive, TwoItemsGiveNoArchive) {
    ASSERT_NO_FATAL_FAILURE(Prepare());
    ASSERT_TRUE(WriteWholeFile(Item(L"一.txt"), BytesOf("1")));
    ASSERT_TRUE(WriteWholeFile(Item(L"二.txt"), BytesOf("2")));

    ASSERT_EQ(packer_->Run({Item(L"一.txt"), Item(L"二.txt")}, current_), 3);

    EXPECT_EQ(ListFolder(items_), Listing({L"一.txt", L"二.txt"}));
    EXPECT_EQ(ListFolder(current_), L"");
}

// Names that code page 936 cannot hold (Korean, emoji, accented letters) are packed under
// their own names: the archive lies beside the item, named as any other, holds the item's
// files under their real names and gives back their bytes; nothing else is left behind.
struct UnicodeCase {
    const char* name;
    const wchar_t* folder;                   // below the items folder, "" for none
    const wchar_t* item;
    std::vector<const wchar_t*> files;       // inside a folder item; none for a file item
    const wchar_t* archive;
    std::vector<std::wstring> members;        // as unrar lists them
    DWORD attributes = 0;                    // set on the item besides what it has
};
void PrintTo(const UnicodeCase& c, std::ostream* out) { *out << c.name; }

class PackedUnicodeName : public PackedArchive, public ::testing::WithParamInterface<UnicodeCase> {};

TEST_P(PackedUnicodeName, ArchiveBesideTheItemUnderItsOwnName) {
    const UnicodeCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(Prepare());
    ASSERT_TRUE(packer_->WriteSettings(L"38wf", L"真"));
    const WideText folder = *c.folder ? items_ / c.folder : items_;
    if (*c.folder) {
        ASSERT_TRUE(MakeFolder(folder));
    }
    const WideText item = folder / c.item;
    std::vector<std::pair<std::wstring, Bytes>> contents;  // relative name, bytes
    if (c.files.empty()) {
        contents.emplace_back(std::wstring(c.item), BytesOf("content of ") + Utf8(c.item));
        ASSERT_TRUE(WriteWholeFile(item, contents.back().second));
    } else {
        ASSERT_TRUE(MakeFolder(item));
        for (const wchar_t* file : c.files) {
            contents.emplace_back(std::wstring(c.item) + L"\\" + std::wstring(file), BytesOf("content of ") + Utf8(file));
            ASSERT_TRUE(WriteWholeFile(folder / contents.back().first, contents.back().second));
        }
    }

    if (c.attributes != 0) {
        ASSERT_TRUE(SetFileAttributesW(item.CStr(), GetFileAttributesW(item.CStr()) | c.attributes));
    }

    ASSERT_EQ(packer_->Run({item}, current_), 0);

    std::vector<std::wstring> expectedListing{std::wstring(c.item), std::wstring(c.archive)};
    std::sort(expectedListing.begin(), expectedListing.end());
    EXPECT_EQ(ListFolderNames(folder), expectedListing) << "the temporary archive is left";
    const WideText archive = folder / c.archive;
    const WideText passwordSwitch = PasswordSwitch(L"38wf");
    const UnrarResult listed = RunUnrar({WideText(L"lb"), passwordSwitch, archive});
    std::vector<std::wstring> members;
    for (std::size_t start = 0, end; (end = listed.output.find(L'\n', start)) != std::wstring::npos; start = end + 1) {
        std::wstring line = listed.output.substr(start, end - start);
        if (!line.empty() && line.back() == L'\r') line.pop_back();
        if (!line.empty()) members.push_back(line);
    }
    EXPECT_EQ(Sorted(members), Sorted(c.members)) << listed.error << listed.output;

    const WideText extracted = temp_ / L"extracted";
    ASSERT_TRUE(MakeFolder(extracted));
    const UnrarResult unpacked = RunUnrar({WideText(L"x"), passwordSwitch, archive, extracted / L""});
    EXPECT_EQ(unpacked.exitCode, 0) << unpacked.error << unpacked.output;
    for (const auto& [name, bytes] : contents) EXPECT_EQ(ReadWholeFile(extracted / name), bytes) << Utf8Of(name);
}

INSTANTIATE_TEST_SUITE_P(
    Names, PackedUnicodeName,
    ::testing::Values(
        UnicodeCase{"KoreanFolderWithEmojiFile", L"", L"한국어 자료", {L"🎉.txt"}, L"한국어 자료（密码：38wf）.rar",
                    {L"한국어 자료", L"한국어 자료/🎉.txt"}},
        UnicodeCase{"AccentedFile", L"", L"café ñ.txt", {}, L"café ñ（密码：38wf）.rar", {L"café ñ.txt"}},
        UnicodeCase{"ChineseAndEmojiFile", L"", L"报告🎉.txt", {}, L"报告🎉（密码：38wf）.rar", {L"报告🎉.txt"}},
        UnicodeCase{"ChineseFileInEmojiFolder", L"🎉", L"报告.docx", {}, L"报告（密码：38wf）.rar",
                    {L"报告.docx"}},
        // A dot that starts the name ends no stem: the whole name names the archive.
        UnicodeCase{"DotNamedFile", L"", L".gitignore", {}, L".gitignore（密码：38wf）.rar", {L".gitignore"}},
        // Wine shows a dot-named folder hidden, as Windows shows one the user hid.
        UnicodeCase{"DotNamedFolder", L"", L".config", {L"设置.json"}, L".config（密码：38wf）.rar",
                    {L".config", L".config/设置.json"}},
        UnicodeCase{"HiddenSystemFolderWithADot", L"", L"报告 v2.1", {L"表.xlsx"}, L"报告 v2.1（密码：38wf）.rar",
                    {L"报告 v2.1", L"报告 v2.1/表.xlsx"}, FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
