// packer.exe with the optional settings, end to end under Wine: the Rar.exe it writes (the
// bridge to the Linux archiver) makes real archives and volumes, and unrar reads them back.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "support/Files.h"
#include "support/Gbk.h"
#include "support/OpenedArchive.h"
#include "support/PackerFixture.h"
#include "support/Unrar.h"
#include "support/WineDrive.h"

namespace {

// The log's lines without their time.
const std::wstring kPassword = L"38wf";

class PackedWithOptions : public PackerFixture {
protected:
    // The settings: password 38wf shown in the name, then the lines given.
    void Prepare(const wchar_t* moreSettings) {
        ASSERT_NO_FATAL_FAILURE(MakePacker());
        ASSERT_TRUE(WriteSettings(L"38wf", L"真", moreSettings));
        ASSERT_TRUE(MakeFolder(current_));
    }
    // The folder 大文件 with 数据.bin of these bytes and a small 说明.txt ("readme").
    void WriteLargeFolder(const Bytes& data) {
        ASSERT_NO_FATAL_FAILURE(WriteItemFile(L"大文件\\数据.bin", data));
        ASSERT_NO_FATAL_FAILURE(WriteItemFile(L"大文件\\说明.txt", BytesOf("readme")));
    }
};

// Three items dropped at once, one of them a whole drive: two archives, each beside its
// item, and nothing on the drive.
TEST_F(PackedWithOptions, SeveralItemsArePackedEachBesideItself) {
    ASSERT_NO_FATAL_FAILURE(Prepare(L"多项分别压缩=真\r\n日志=真"));
    const WideText folder = Item(L"项目");
    ASSERT_TRUE(MakeFolder(folder));
    ASSERT_TRUE(WriteWholeFile(Item(L"项目\\说明.txt"), BytesOf("readme")));
    const WideText file = Item(L"报告 2024.docx");
    ASSERT_TRUE(WriteWholeFile(file, BytesOf("report")));
    const WideText stick = temp_ / L"stick";
    ASSERT_TRUE(MakeFolder(stick));
    ASSERT_TRUE(WriteWholeFile(stick / L"on the stick.txt", BytesOf("x")));
    const WineDrive drive(L's', stick);
    ASSERT_TRUE(drive.Mapped());

    // Quoted, "S:\\" reaches the program as S:\ (a lone backslash before the quote would
    // escape it and merge the next argument into this one).
    // The root is not packed, so the run reports an item without an archive.
    ASSERT_EQ(packer_->Run({folder, WideText(L"S:\\\\"), file}, current_), 2);

    EXPECT_EQ(ListFolder(items_), Listing({L"项目", L"项目（密码：38wf）.rar", L"报告 2024.docx",
                                           L"报告 2024（密码：38wf）.rar"}));
    EXPECT_EQ(ListFolder(stick), L"on the stick.txt");
    EXPECT_EQ(ListFolder(current_), L"");
    const Opened packedFolder = Open(Item(L"项目（密码：38wf）.rar"), kPassword);
    EXPECT_EQ(packedFolder.names, Sorted({L"项目", L"项目/说明.txt"})) << packedFolder.output;
    EXPECT_EQ(packedFolder.testExitCode, 0) << packedFolder.output;
    const Opened packedFile = Open(Item(L"报告 2024（密码：38wf）.rar"), kPassword);
    EXPECT_EQ(packedFile.names, std::vector<std::wstring>{L"报告 2024.docx"}) << packedFile.output;
    EXPECT_EQ(packedFile.testExitCode, 0) << packedFile.output;
    EXPECT_EQ(ReadLog(packer_->Log()).lines,
              (std::vector<std::wstring>{
                  folder.units + L"\t压缩包：项目（密码：38wf）.rar\t完成\t退出码：0",
                  L"S:\\\t压缩包：无\t未压缩：空的名字，或整个驱动器、共享文件夹，不能压缩\t退出码：无",
                  file.units + L"\t压缩包：报告 2024（密码：38wf）.rar\t完成\t退出码：0"}));
}

// The dropped item itself is never left out, whatever the masks say: a dropped file and a
// dropped folder that *.tmp names are packed, only what the folder holds is matched.
TEST_F(PackedWithOptions, TheDroppedItemIsNeverLeftOut) {
    ASSERT_NO_FATAL_FAILURE(Prepare(L"多项分别压缩=真\r\n排除=*.tmp；build.tmp\\\r\n日志=真"));
    const WideText draft = Item(L"草稿.tmp");
    const WideText folder = Item(L"build.tmp");
    ASSERT_TRUE(WriteWholeFile(draft, BytesOf("draft")));
    ASSERT_TRUE(MakeFolder(folder));
    ASSERT_TRUE(WriteWholeFile(Item(L"build.tmp\\a.o"), BytesOf("object")));
    ASSERT_TRUE(WriteWholeFile(Item(L"build.tmp\\x.tmp"), BytesOf("scratch")));

    ASSERT_EQ(packer_->Run({draft, folder}, current_), 0) << LastOutcome(packer_->Log());

    const Opened packedFile = Open(Item(L"草稿（密码：38wf）.rar"), kPassword);
    EXPECT_EQ(packedFile.names, std::vector<std::wstring>{L"草稿.tmp"}) << packedFile.output;
    const Opened packedFolder = Open(Item(L"build.tmp（密码：38wf）.rar"), kPassword);
    EXPECT_EQ(packedFolder.names, Sorted(std::vector<std::wstring>{L"build.tmp", L"build.tmp/a.o"})) << packedFolder.output;
    EXPECT_EQ(ReadLog(packer_->Log()).lines,
              (std::vector<std::wstring>{draft.units + L"\t压缩包：草稿（密码：38wf）.rar\t完成\t退出码：0",
                                        folder.units + L"\t压缩包：build.tmp（密码：38wf）.rar\t完成\t退出码：0"}));
}

// An item larger than two volumes becomes a set that carries the password in every name,
// opens from its first volume and extracts whole.
TEST_F(PackedWithOptions, LargeItemBecomesASetOfVolumes) {
    ASSERT_NO_FATAL_FAILURE(Prepare(L"分卷大小=100k\r\n日志=真"));
    const WideText folder = Item(L"大文件");
    const Bytes data = Incompressible(350 * 1024);
    ASSERT_NO_FATAL_FAILURE(WriteLargeFolder(data));

    ASSERT_EQ(packer_->Run({folder}, current_), 0);

    // 350 KB in volumes of 100 KB: four.
    std::vector<std::wstring> expected{L"大文件"};
    for (const wchar_t* n : {L"1", L"2", L"3", L"4"}) expected.push_back(L"大文件（密码：38wf）.part" + std::wstring(n) + L".rar");
    ASSERT_EQ(ListFolder(items_), Listing(expected));
    const WideText first = Item(L"大文件（密码：38wf）.part1.rar");
    const Opened opened = Open(first, kPassword);
    EXPECT_EQ(opened.details, L"Details: RAR 5, solid, volume 1, encrypted headers") << opened.output;
    EXPECT_EQ(opened.testExitCode, 0) << opened.output;
    const WideText out = temp_ / L"out";
    ASSERT_TRUE(MakeFolder(out));
    const UnrarResult extracted = RunUnrar({WideText(L"x"), PasswordSwitch(kPassword), first, out / L""});
    EXPECT_EQ(extracted.exitCode, 0) << extracted.error << extracted.output;
    EXPECT_EQ(ReadWholeFile(out / L"大文件\\数据.bin"), data);
    EXPECT_EQ(ReadWholeFile(out / L"大文件\\说明.txt"), BytesOf("readme"));
    EXPECT_EQ(ReadLog(packer_->Log()).lines,
              std::vector<std::wstring>{folder.units +
                                       L"\t压缩包：大文件（密码：38wf）.part1.rar（共 4 卷）\t完成\t退出码：0"});
}

// An item that fits in one volume gets the plain name, without ".part1".
TEST_F(PackedWithOptions, SmallItemWithVolumeSizeGetsThePlainName) {
    ASSERT_NO_FATAL_FAILURE(Prepare(L"分卷大小=100k"));
    const WideText file = Item(L"数据.txt");
    ASSERT_TRUE(WriteWholeFile(file, BytesOf("data")));

    ASSERT_EQ(packer_->Run({file}, current_), 0);

    ASSERT_EQ(ListFolder(items_), Listing({L"数据.txt", L"数据（密码：38wf）.rar"}));
    const Opened opened = Open(Item(L"数据（密码：38wf）.rar"), kPassword);
    EXPECT_EQ(opened.names, std::vector<std::wstring>{L"数据.txt"}) << opened.output;
    EXPECT_EQ(opened.testExitCode, 0) << opened.output;
}

// A second set never mixes with the first: the whole set takes the next free number.
TEST_F(PackedWithOptions, SecondSetTakesTheNextNumber) {
    ASSERT_NO_FATAL_FAILURE(Prepare(L"分卷大小=64k"));
    const WideText file = Item(L"数据.bin");
    ASSERT_TRUE(WriteWholeFile(file, Incompressible(100 * 1024)));

    ASSERT_EQ(packer_->Run({file}, current_), 0);
    ASSERT_EQ(packer_->Run({file}, current_), 0);

    EXPECT_EQ(ListFolder(items_),
              Listing({L"数据.bin", L"数据（密码：38wf）.part1.rar", L"数据（密码：38wf）.part2.rar",
                       L"数据（密码：38wf）(2).part1.rar", L"数据（密码：38wf）(2).part2.rar"}));
    for (const wchar_t* first : {L"数据（密码：38wf）.part1.rar", L"数据（密码：38wf）(2).part1.rar"}) {
        const Opened opened = Open(Item(first), kPassword);
        EXPECT_EQ(opened.names, std::vector<std::wstring>{L"数据.bin"}) << opened.output;
        EXPECT_EQ(opened.testExitCode, 0) << opened.output;
    }
}

// Recovery volumes are published with their set, under its names; a volume deleted from the
// published set is rebuilt from them (`rar rc`, as the Windows archiver's rc does) exactly,
// and the set then extracts whole.
TEST_F(PackedWithOptions, RecoveryVolumesRebuildADeletedVolume) {
    ASSERT_NO_FATAL_FAILURE(Prepare(L"分卷大小=100k\r\n恢复卷=2\r\n日志=真"));
    const WideText folder = Item(L"大文件");
    const Bytes data = Incompressible(350 * 1024);
    ASSERT_NO_FATAL_FAILURE(WriteLargeFolder(data));

    ASSERT_EQ(packer_->Run({folder}, current_), 0);

    // 350 KB in volumes of 100 KB: four, and the two recovery volumes after them.
    std::vector<std::wstring> expected{L"大文件"};
    for (const wchar_t* n : {L"1", L"2", L"3", L"4"}) expected.push_back(L"大文件（密码：38wf）.part" + std::wstring(n) + L".rar");
    for (const wchar_t* n : {L"1", L"2"}) expected.push_back(L"大文件（密码：38wf）.part" + std::wstring(n) + L".rev");
    ASSERT_EQ(ListFolder(items_), Listing(expected));
    EXPECT_EQ(ReadLog(packer_->Log()).lines,
              std::vector<std::wstring>{folder.units +
                                       L"\t压缩包：大文件（密码：38wf）.part1.rar（共 4 卷）\t完成\t退出码：0"});

    const WideText lost = Item(L"大文件（密码：38wf）.part2.rar");
    const std::optional<Bytes> original = ReadWholeFile(lost);
    ASSERT_TRUE(original);
    ASSERT_TRUE(DeleteFileW(lost.CStr()));
    const WideText first = Item(L"大文件（密码：38wf）.part1.rar");
    const UnrarResult rebuilt = RunRar({WideText(L"rc"), PasswordSwitch(kPassword), first});
    EXPECT_EQ(rebuilt.exitCode, 0) << rebuilt.error << rebuilt.output;
    EXPECT_EQ(ReadWholeFile(lost), original) << "the volume was not rebuilt as it was";

    const WideText out = temp_ / L"out";
    ASSERT_TRUE(MakeFolder(out));
    const UnrarResult extracted = RunUnrar({WideText(L"x"), PasswordSwitch(kPassword), first, out / L""});
    EXPECT_EQ(extracted.exitCode, 0) << extracted.error << extracted.output;
    EXPECT_EQ(ReadWholeFile(out / L"大文件\\数据.bin"), data);
    EXPECT_EQ(ReadWholeFile(out / L"大文件\\说明.txt"), BytesOf("readme"));
}

// A name of the set taken by a recovery volume of another set (here the user's file of that
// name) moves the whole set, its recovery volumes with it, to the next number.
TEST_F(PackedWithOptions, TakenRecoveryVolumeNameMovesTheWholeSet) {
    ASSERT_NO_FATAL_FAILURE(Prepare(L"分卷大小=64k\r\n恢复卷=50%"));
    const WideText file = Item(L"数据.bin");
    ASSERT_TRUE(WriteWholeFile(file, Incompressible(100 * 1024)));
    ASSERT_TRUE(WriteWholeFile(Item(L"数据（密码：38wf）.part1.rev"), BytesOf("the user's")));

    ASSERT_EQ(packer_->Run({file}, current_), 0);

    // Two volumes, 50 % of them: one recovery volume.
    EXPECT_EQ(ListFolder(items_),
              Listing({L"数据.bin", L"数据（密码：38wf）.part1.rev", L"数据（密码：38wf）(2).part1.rar",
                       L"数据（密码：38wf）(2).part2.rar", L"数据（密码：38wf）(2).part1.rev"}));
    EXPECT_EQ(ReadWholeFile(Item(L"数据（密码：38wf）.part1.rev")), BytesOf("the user's"));
    const Opened opened = Open(Item(L"数据（密码：38wf）(2).part1.rar"), kPassword);
    EXPECT_EQ(opened.names, std::vector<std::wstring>{L"数据.bin"}) << opened.output;
    EXPECT_EQ(opened.testExitCode, 0) << opened.output;
}

TEST_F(PackedWithOptions, RecoveryRecordIsInTheArchive) {
    ASSERT_NO_FATAL_FAILURE(Prepare(L"恢复记录=3"));
    const WideText file = Item(L"数据.txt");
    ASSERT_TRUE(WriteWholeFile(file, BytesOf("data")));

    ASSERT_EQ(packer_->Run({file}, current_), 0);

    const Opened opened = Open(Item(L"数据（密码：38wf）.rar"), kPassword);
    EXPECT_EQ(opened.details, L"Details: RAR 5, solid, recovery record, encrypted headers") << opened.output;
    EXPECT_EQ(opened.testExitCode, 0) << opened.output;
}

// Where there is no notification area (here: no X display), the key changes nothing: the
// archive is made and the program ends with the archiver, no notice kept waiting.
TEST_F(PackedWithOptions, ProgressWithoutANotificationAreaPacksAsWithout) {
    ASSERT_NO_FATAL_FAILURE(Prepare(L"进度提示=真\r\n日志=真"));
    const WideText file = Item(L"数据.txt");
    ASSERT_TRUE(WriteWholeFile(file, BytesOf("data")));

    ASSERT_EQ(packer_->Run({file}, current_), 0);

    EXPECT_EQ(ListFolder(items_), Listing({L"数据.txt", L"数据（密码：38wf）.rar"}));
    const Opened opened = Open(Item(L"数据（密码：38wf）.rar"), kPassword);
    EXPECT_EQ(opened.names, std::vector<std::wstring>{L"数据.txt"}) << opened.output;
    EXPECT_EQ(opened.testExitCode, 0) << opened.output;
    const std::vector<std::wstring> logged = ReadLog(packer_->Log()).lines;
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged[0].find(L"\t完成\t"), std::string::npos) << logged[0];
}

// Names, masks and a folder mask leave out exactly the files they match, in every folder
// of the item; names that merely resemble them stay, and so do folders a file's mask names
// (a folder session.tmp, a folder Thumbs.db) with everything in them. A path mask leaves out
// only below the folders it names.
TEST_F(PackedWithOptions, ExcludedFilesAreLeftOutAndNoOthers) {
    ASSERT_NO_FATAL_FAILURE(Prepare(L"排除=Thumbs.db; desktop.ini ;*.tmp；缓存\\;子\\*.log"));
    const WideText folder = Item(L"项目");
    for (const wchar_t* sub : {L"项目", L"项目\\子", L"项目\\缓存", L"项目\\子\\缓存", L"项目\\session.tmp",
                               L"项目\\相册", L"项目\\相册\\Thumbs.db"})
        ASSERT_TRUE(MakeFolder(Item(sub)));
    for (const wchar_t* name : {L"项目\\Thumbs.db", L"项目\\desktop.ini", L"项目\\a.tmp", L"项目\\留下.txt",
                                L"项目\\Thumbs.db.txt", L"项目\\tmp.txt", L"项目\\子\\Thumbs.db", L"项目\\子\\b.tmp",
                                L"项目\\子\\c.txt", L"项目\\缓存\\x.txt", L"项目\\子\\缓存\\y.txt",
                                L"项目\\session.tmp\\important.docx", L"项目\\相册\\Thumbs.db\\photo.jpg",
                                L"项目\\子\\run.log", L"项目\\run.log"})
        ASSERT_TRUE(WriteWholeFile(Item(name), BytesOf("x")));

    ASSERT_EQ(packer_->Run({folder}, current_), 0);

    const Opened opened = Open(Item(L"项目（密码：38wf）.rar"), kPassword);
    EXPECT_EQ(opened.names,
              Sorted({L"项目", L"项目/留下.txt", L"项目/Thumbs.db.txt", L"项目/tmp.txt",
                      L"项目/子", L"项目/子/c.txt", L"项目/session.tmp",
                      L"项目/session.tmp/important.docx", L"项目/相册", L"项目/相册/Thumbs.db",
                      L"项目/相册/Thumbs.db/photo.jpg", L"项目/run.log"}))
        << opened.output;
    EXPECT_EQ(opened.testExitCode, 0) << opened.output;
    EXPECT_EQ(ListFolder(items_), Listing({L"项目", L"项目（密码：38wf）.rar"})) << "the list is removed";
}

// The archiver tests what it made; a sound archive is published as usual.
TEST_F(PackedWithOptions, TestedArchiveIsPublished) {
    ASSERT_NO_FATAL_FAILURE(Prepare(L"压缩后测试=真\r\n日志=真"));
    const WideText file = Item(L"数据.txt");
    ASSERT_TRUE(WriteWholeFile(file, BytesOf("data")));

    ASSERT_EQ(packer_->Run({file}, current_), 0);

    const Opened opened = Open(Item(L"数据（密码：38wf）.rar"), kPassword);
    EXPECT_EQ(opened.names, std::vector<std::wstring>{L"数据.txt"}) << opened.output;
    EXPECT_EQ(ReadLog(packer_->Log()).lines,
              std::vector<std::wstring>{file.units + L"\t压缩包：数据（密码：38wf）.rar\t完成\t退出码：0"});
}

}  // namespace
