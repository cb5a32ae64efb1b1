// packer.exe end to end with the bridge to the real archiver: what cannot shrink is stored,
// everything else compressed, and the archive still gives back every file exactly. Each
// member's method is read from the archive itself (`unrar lt`).
#include <windows.h>

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "support/Files.h"
#include "support/Gbk.h"
#include "support/OpenedArchive.h"
#include "support/PackerFixture.h"
#include "support/Unrar.h"

namespace {

constexpr std::size_t kKb = 1024;
const std::string kPassword = "38wf";

// The item's files, by path below the items folder (code page 936) and bytes.
using Files = std::vector<std::pair<const char8_t*, std::string>>;

class StoredWhatCannotShrink : public PackerFixture {
protected:
    void Prepare(const std::u8string& moreSettings = u8"") {
        ASSERT_NO_FATAL_FAILURE(MakePacker());
        ASSERT_TRUE(WriteSettings(u8"38wf", u8"真", u8"日志=真\r\n" + moreSettings));
        ASSERT_TRUE(MakeFolder(current_));
    }
    void Write(const Files& files) {
        for (const auto& [path, bytes] : files) ASSERT_NO_FATAL_FAILURE(WriteItemFile(path, bytes));
    }
    // Every file extracted from the archive is the file packed.
    void ExpectExtractedExactly(const Text& archive, const Files& files) {
        const Text out = temp_ / Text("out");
        ASSERT_TRUE(MakeFolder(out));
        const UnrarResult extracted = RunUnrar({Text("x"), PasswordSwitch(kPassword), archive, out + Text("\\")});
        ASSERT_EQ(extracted.exitCode, 0) << extracted.error << extracted.output;
        for (const auto& [path, bytes] : files)
            EXPECT_EQ(ReadWholeFile(out + Text("\\") + Gbk(path)), bytes) << Utf8(path);
    }
};

// The shared folder in small: a video, a photo and a zip are stored, a random file of an
// unknown extension too, while the text beside it under the same extension is compressed.
TEST_F(StoredWhatCannotShrink, StoresWhatCannotShrinkAndCompressesTheRest) {
    ASSERT_NO_FATAL_FAILURE(Prepare());
    const Files files{{u8"分享\\片段.mp4", Incompressible(300 * kKb)},
                      {u8"分享\\照片\\IMG_0001.JPG", Incompressible(300 * kKb)},
                      {u8"分享\\旧版.zip", Incompressible(300 * kKb)},
                      {u8"分享\\游戏\\关卡.dat", Incompressible(1100 * kKb)},
                      {u8"分享\\游戏\\日志.dat", SlowToPack(1200 * kKb)},
                      {u8"分享\\说明.txt", SlowToPack(400 * kKb)}};
    ASSERT_NO_FATAL_FAILURE(Write(files));

    ASSERT_EQ(packer_->Run({Item(u8"分享")}, current_), 0) << LastOutcome(packer_->Log());

    const Text archive = Item(u8"分享（密码：38wf）.rar");
    EXPECT_EQ(MemberMethods(archive, kPassword), (std::map<std::string, std::string>{{Utf8(u8"分享/片段.mp4"), "-m0"},
                                                                     {Utf8(u8"分享/照片/IMG_0001.JPG"), "-m0"},
                                                                     {Utf8(u8"分享/旧版.zip"), "-m0"},
                                                                     {Utf8(u8"分享/游戏/关卡.dat"), "-m0"},
                                                                     {Utf8(u8"分享/游戏/日志.dat"), "-m3"},
                                                                     {Utf8(u8"分享/说明.txt"), "-m3"}}));
    const Opened opened = Open(archive, kPassword);
    EXPECT_EQ(opened.details, "Details: RAR 5, solid, encrypted headers") << opened.output;
    EXPECT_EQ(opened.testExitCode, 0) << opened.output;
    EXPECT_EQ(opened.comment, Utf8(u8"注释"));
    ExpectExtractedExactly(archive, files);
}

// An empty file beside a random one of its kind is no sample: the random one decides alone,
// and both are stored.
TEST_F(StoredWhatCannotShrink, AnEmptyFileDecidesNothing) {
    ASSERT_NO_FATAL_FAILURE(Prepare());
    const Files files{{u8"导出\\noext", Incompressible(300 * kKb)}, {u8"导出\\zero", ""}};
    ASSERT_NO_FATAL_FAILURE(Write(files));

    ASSERT_EQ(packer_->Run({Item(u8"导出")}, current_), 0) << LastOutcome(packer_->Log());

    const Text archive = Item(u8"导出（密码：38wf）.rar");
    EXPECT_EQ(MemberMethods(archive, kPassword),
              (std::map<std::string, std::string>{{Utf8(u8"导出/noext"), "-m0"}, {Utf8(u8"导出/zero"), "-m0"}}));
    ExpectExtractedExactly(archive, files);
}

// Each way of compressing gives its method to what can shrink; all but 存储 still store what
// cannot. A value that is none of the four packs as 标准, and the log names it.
struct WayCase {
    const char* name;
    const char8_t* setting;
    const char* text;    // the method of the text file
    const char* random;  // the method of the random one
};
void PrintTo(const WayCase& c, std::ostream* out) { *out << c.name; }

class WaysOfCompressing : public StoredWhatCannotShrink, public ::testing::WithParamInterface<WayCase> {};

TEST_P(WaysOfCompressing, GiveTheirMethod) {
    const WayCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(Prepare(c.setting));
    const Files files{{u8"资料\\说明.txt", SlowToPack(300 * kKb)}, {u8"资料\\数据.bin", Incompressible(300 * kKb)}};
    ASSERT_NO_FATAL_FAILURE(Write(files));

    ASSERT_EQ(packer_->Run({Item(u8"资料")}, current_), 0) << LastOutcome(packer_->Log());

    const Text archive = Item(u8"资料（密码：38wf）.rar");
    EXPECT_EQ(MemberMethods(archive, kPassword), (std::map<std::string, std::string>{{Utf8(u8"资料/说明.txt"), c.text},
                                                                     {Utf8(u8"资料/数据.bin"), c.random}}));
    ExpectExtractedExactly(archive, files);
}

INSTANTIATE_TEST_SUITE_P(Keys, WaysOfCompressing,
                         ::testing::Values(WayCase{"Absent", u8"", "-m3", "-m0"},
                                           WayCase{"Standard", u8"压缩方式=标准", "-m3", "-m0"},
                                           WayCase{"Fastest", u8"压缩方式=最快", "-m1", "-m0"},
                                           WayCase{"Store", u8"压缩方式=存储", "-m0", "-m0"},
                                           WayCase{"Best", u8"压缩方式=最大", "-m5", "-m0"},
                                           WayCase{"NotAWay", u8"压缩方式=快", "-m3", "-m0"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StoredWhatCannotShrink, ValueThatIsNoWayIsLogged) {
    ASSERT_NO_FATAL_FAILURE(Prepare(u8"压缩方式=快"));
    ASSERT_NO_FATAL_FAILURE(Write({{u8"说明.txt", "x"}}));

    ASSERT_EQ(packer_->Run({Item(u8"说明.txt")}, current_), 0);

    const std::vector<std::string> lines = ReadLog(packer_->Log()).lines;
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find(Utf8(u8"\t完成\t退出码：0\t已忽略的设置：压缩方式=快（应为 标准、最快、存储 或 最大）")),
              std::string::npos)
        << lines[0];
}

// Volumes and exclusions change nothing of the decision: the set's members keep their
// methods, what is left out stays out, and the set extracts whole.
TEST_F(StoredWhatCannotShrink, SurvivesVolumesAndExclusions) {
    ASSERT_NO_FATAL_FAILURE(Prepare(u8"分卷大小=300k\r\n排除=*.tmp"));
    const Files files{{u8"视频\\第一集.mkv", Incompressible(700 * kKb)},
                      {u8"视频\\字幕.srt", SlowToPack(400 * kKb)},
                      {u8"视频\\备份.bak", Incompressible(300 * kKb)}};
    ASSERT_NO_FATAL_FAILURE(Write(files));
    ASSERT_TRUE(WriteWholeFile(Item(u8"视频\\临时.tmp"), Incompressible(300 * kKb)));

    ASSERT_EQ(packer_->Run({Item(u8"视频")}, current_), 0) << LastOutcome(packer_->Log());

    const Text first = Item(u8"视频（密码：38wf）.part1.rar");
    ASSERT_TRUE(PathExists(Item(u8"视频（密码：38wf）.part4.rar"))) << ListFolder(items_);
    EXPECT_EQ(MemberMethods(first, kPassword), (std::map<std::string, std::string>{{Utf8(u8"视频/第一集.mkv"), "-m0"},
                                                                   {Utf8(u8"视频/字幕.srt"), "-m3"},
                                                                   {Utf8(u8"视频/备份.bak"), "-m0"}}));
    ExpectExtractedExactly(first, files);
}

// An item that code page 936 cannot name reaches the archiver through a list file; what is
// stored is decided all the same.
TEST_F(StoredWhatCannotShrink, ItemNamedOutsideCodePage936) {
    ASSERT_NO_FATAL_FAILURE(Prepare());
    const std::wstring folder = WideOfGbk(items_) + Wide(u8"\\한국어 자료");
    ASSERT_TRUE(CreateDirectoryW(folder.c_str(), nullptr));
    const std::string video = Incompressible(300 * kKb);
    const std::string text = SlowToPack(300 * kKb);
    ASSERT_TRUE(WriteWholeFileWide(folder + Wide(u8"\\영상.mp4"), video));
    ASSERT_TRUE(WriteWholeFileWide(folder + Wide(u8"\\메모.txt"), text));

    ASSERT_EQ(packer_->RunWide({folder}, WideOfGbk(current_)), 0) << LastOutcome(packer_->Log());

    const std::wstring archive = WideOfGbk(items_) + Wide(u8"\\한국어 자료（密码：38wf）.rar");
    const UnrarResult listed = RunUnrarWide({L"lt", L"-p38wf", archive});
    ASSERT_EQ(listed.exitCode, 0) << listed.error << listed.output;
    const std::string& out = listed.output;
    const std::size_t videoAt = out.find(Utf8(u8"영상.mp4"));
    const std::size_t textAt = out.find(Utf8(u8"메모.txt"));
    ASSERT_NE(videoAt, std::string::npos) << out;
    ASSERT_NE(textAt, std::string::npos) << out;
    EXPECT_NE(out.substr(out.find("Compression: ", videoAt), 32).find(" -m0 "), std::string::npos) << out;
    EXPECT_NE(out.substr(out.find("Compression: ", textAt), 32).find(" -m3 "), std::string::npos) << out;
    const std::wstring outFolder = WideOfGbk(temp_ / Text("out")) + L"\\";
    ASSERT_TRUE(CreateDirectoryW(outFolder.c_str(), nullptr));
    ASSERT_EQ(RunUnrarWide({L"x", L"-p38wf", archive, outFolder}).exitCode, 0);
    EXPECT_EQ(ReadWholeFileWide(outFolder + Wide(u8"한국어 자료\\영상.mp4")), video);
    EXPECT_EQ(ReadWholeFileWide(outFolder + Wide(u8"한국어 자료\\메모.txt")), text);
}

// Two hundred extensions, each worth storing: the line stays one the interpreter runs, and
// the archive holds every file, stored.
TEST_F(StoredWhatCannotShrink, ItemWithHundredsOfExtensions) {
    ASSERT_NO_FATAL_FAILURE(Prepare());
    const Text folder = Item(u8"游戏数据");
    ASSERT_TRUE(MakeFolder(folder));
    std::map<std::string, std::string> expected;
    const std::string bytes = Incompressible(256 * kKb);
    for (int i = 0; i < 200; ++i) {
        const std::string name = "pack" + std::to_string(i) + ".ext" + std::to_string(1000 + i) + "data";
        ASSERT_TRUE(WriteWholeFile(folder + Text("\\" + name), bytes));
        expected[Utf8(u8"游戏数据/") + name] = "-m0";
    }

    ASSERT_EQ(packer_->Run({folder}, current_), 0) << LastOutcome(packer_->Log());

    const Text archive = Item(u8"游戏数据（密码：38wf）.rar");
    EXPECT_EQ(MemberMethods(archive, kPassword), expected);
    EXPECT_EQ(Open(archive, kPassword).testExitCode, 0);
}

}  // namespace
