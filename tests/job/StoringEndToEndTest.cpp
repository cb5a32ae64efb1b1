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
const std::wstring kPassword = L"38wf";

// The item's files, by path below the items folder and bytes.
using Files = std::vector<std::pair<const wchar_t*, Bytes>>;

class StoredWhatCannotShrink : public PackerFixture {
protected:
    void Prepare(const std::wstring& moreSettings = L"") {
        ASSERT_NO_FATAL_FAILURE(MakePacker());
        ASSERT_TRUE(WriteSettings(L"38wf", L"真", L"日志=真\r\n" + moreSettings));
        ASSERT_TRUE(MakeFolder(current_));
    }
    void Write(const Files& files) {
        for (const auto& [path, bytes] : files) ASSERT_NO_FATAL_FAILURE(WriteItemFile(path, bytes));
    }
    // Every file extracted from the archive is the file packed.
    void ExpectExtractedExactly(const WideText& archive, const Files& files) {
        const WideText out = temp_ / L"out";
        ASSERT_TRUE(MakeFolder(out));
        const UnrarResult extracted = RunUnrar({WideText(L"x"), PasswordSwitch(kPassword), archive, out / L""});
        ASSERT_EQ(extracted.exitCode, 0) << extracted.error << extracted.output;
        for (const auto& [path, bytes] : files)
            EXPECT_EQ(ReadWholeFile(out / path), bytes) << Utf8Of(path);
    }
};

// The shared folder in small: a video, a photo and a zip are stored, a random file of an
// unknown extension too, while the text beside it under the same extension is compressed.
TEST_F(StoredWhatCannotShrink, StoresWhatCannotShrinkAndCompressesTheRest) {
    ASSERT_NO_FATAL_FAILURE(Prepare());
    const Files files{{L"分享\\片段.mp4", Incompressible(300 * kKb)},
                      {L"分享\\照片\\IMG_0001.JPG", Incompressible(300 * kKb)},
                      {L"分享\\旧版.zip", Incompressible(300 * kKb)},
                      {L"分享\\游戏\\关卡.dat", Incompressible(1100 * kKb)},
                      {L"分享\\游戏\\日志.dat", SlowToPack(1200 * kKb)},
                      {L"分享\\说明.txt", SlowToPack(400 * kKb)}};
    ASSERT_NO_FATAL_FAILURE(Write(files));

    ASSERT_EQ(packer_->Run({Item(L"分享")}, current_), 0) << LastOutcome(packer_->Log());

    const WideText archive = Item(L"分享（密码：38wf）.rar");
    EXPECT_EQ(MemberMethods(archive, kPassword), (std::map<std::wstring, std::wstring>{{L"分享/片段.mp4", L"-m0"},
                                                                     {L"分享/照片/IMG_0001.JPG", L"-m0"},
                                                                     {L"分享/旧版.zip", L"-m0"},
                                                                     {L"分享/游戏/关卡.dat", L"-m0"},
                                                                     {L"分享/游戏/日志.dat", L"-m3"},
                                                                     {L"分享/说明.txt", L"-m3"}}));
    const Opened opened = Open(archive, kPassword);
    EXPECT_EQ(opened.details, L"Details: RAR 5, solid, encrypted headers") << opened.output;
    EXPECT_EQ(opened.testExitCode, 0) << opened.output;
    EXPECT_EQ(opened.comment, L"注释");
    ExpectExtractedExactly(archive, files);
}

// An empty file beside a random one of its kind is no sample: the random one decides alone,
// and both are stored.
TEST_F(StoredWhatCannotShrink, AnEmptyFileDecidesNothing) {
    ASSERT_NO_FATAL_FAILURE(Prepare());
    const Files files{{L"导出\\noext", Incompressible(300 * kKb)}, {L"导出\\zero", BytesOf("")}};
    ASSERT_NO_FATAL_FAILURE(Write(files));

    ASSERT_EQ(packer_->Run({Item(L"导出")}, current_), 0) << LastOutcome(packer_->Log());

    const WideText archive = Item(L"导出（密码：38wf）.rar");
    EXPECT_EQ(MemberMethods(archive, kPassword),
              (std::map<std::wstring, std::wstring>{{L"导出/noext", L"-m0"}, {L"导出/zero", L"-m0"}}));
    ExpectExtractedExactly(archive, files);
}

// Each way of compressing gives its method to what can shrink; all but 存储 still store what
// cannot. A value that is none of the four packs as 标准, and the log names it.
struct WayCase {
    const char* name;
    const wchar_t* setting;
    const wchar_t* text;    // the method of the text file
    const wchar_t* random;  // the method of the random one
};
void PrintTo(const WayCase& c, std::ostream* out) { *out << c.name; }

class WaysOfCompressing : public StoredWhatCannotShrink, public ::testing::WithParamInterface<WayCase> {};

TEST_P(WaysOfCompressing, GiveTheirMethod) {
    const WayCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(Prepare(c.setting));
    const Files files{{L"资料\\说明.txt", SlowToPack(300 * kKb)}, {L"资料\\数据.bin", Incompressible(300 * kKb)}};
    ASSERT_NO_FATAL_FAILURE(Write(files));

    ASSERT_EQ(packer_->Run({Item(L"资料")}, current_), 0) << LastOutcome(packer_->Log());

    const WideText archive = Item(L"资料（密码：38wf）.rar");
    EXPECT_EQ(MemberMethods(archive, kPassword), (std::map<std::wstring, std::wstring>{{L"资料/说明.txt", c.text},
                                                                     {L"资料/数据.bin", c.random}}));
    ExpectExtractedExactly(archive, files);
}

INSTANTIATE_TEST_SUITE_P(Keys, WaysOfCompressing,
                         ::testing::Values(WayCase{"Absent", L"", L"-m3", L"-m0"},
                                           WayCase{"Standard", L"压缩方式=标准", L"-m3", L"-m0"},
                                           WayCase{"Fastest", L"压缩方式=最快", L"-m1", L"-m0"},
                                           WayCase{"Store", L"压缩方式=存储", L"-m0", L"-m0"},
                                           WayCase{"Best", L"压缩方式=最大", L"-m5", L"-m0"},
                                           WayCase{"NotAWay", L"压缩方式=快", L"-m3", L"-m0"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StoredWhatCannotShrink, ValueThatIsNoWayIsLogged) {
    ASSERT_NO_FATAL_FAILURE(Prepare(L"压缩方式=快"));
    ASSERT_NO_FATAL_FAILURE(Write({{L"说明.txt", BytesOf("x")}}));

    ASSERT_EQ(packer_->Run({Item(L"说明.txt")}, current_), 0);

    const std::vector<std::wstring> lines = ReadLog(packer_->Log()).lines;
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find(L"\t完成\t退出码：0\t已忽略的设置：压缩方式=快（应为 标准、最快、存储 或 最大）"),
              std::wstring::npos)
        << lines[0];
}

// Volumes and exclusions change nothing of the decision: the set's members keep their
// methods, what is left out stays out, and the set extracts whole.
TEST_F(StoredWhatCannotShrink, SurvivesVolumesAndExclusions) {
    ASSERT_NO_FATAL_FAILURE(Prepare(L"分卷大小=300k\r\n排除=*.tmp"));
    const Files files{{L"视频\\第一集.mkv", Incompressible(700 * kKb)},
                      {L"视频\\字幕.srt", SlowToPack(400 * kKb)},
                      {L"视频\\备份.bak", Incompressible(300 * kKb)}};
    ASSERT_NO_FATAL_FAILURE(Write(files));
    ASSERT_TRUE(WriteWholeFile(Item(L"视频\\临时.tmp"), Incompressible(300 * kKb)));

    ASSERT_EQ(packer_->Run({Item(L"视频")}, current_), 0) << LastOutcome(packer_->Log());

    const WideText first = Item(L"视频（密码：38wf）.part1.rar");
    ASSERT_TRUE(PathExists(Item(L"视频（密码：38wf）.part4.rar"))) << ListFolder(items_);
    EXPECT_EQ(MemberMethods(first, kPassword), (std::map<std::wstring, std::wstring>{{L"视频/第一集.mkv", L"-m0"},
                                                                   {L"视频/字幕.srt", L"-m3"},
                                                                   {L"视频/备份.bak", L"-m0"}}));
    ExpectExtractedExactly(first, files);
}

// An item that code page 936 cannot name: what is stored is decided all the same.
TEST_F(StoredWhatCannotShrink, ItemNamedOutsideCodePage936) {
    ASSERT_NO_FATAL_FAILURE(Prepare());
    const WideText folder = items_ / L"한국어 자료";
    ASSERT_TRUE(MakeFolder(folder));
    const Bytes video = Incompressible(300 * kKb);
    const Bytes text = SlowToPack(300 * kKb);
    ASSERT_TRUE(WriteWholeFile(folder / L"영상.mp4", video));
    ASSERT_TRUE(WriteWholeFile(folder / L"메모.txt", text));

    ASSERT_EQ(packer_->Run({folder}, current_), 0) << LastOutcome(packer_->Log());

    const WideText archive = items_ / L"한국어 자료（密码：38wf）.rar";
    EXPECT_EQ(MemberMethods(archive, kPassword),
              (std::map<std::wstring, std::wstring>{{L"한국어 자료/영상.mp4", L"-m0"}, {L"한국어 자료/메모.txt", L"-m3"}}));
    ExpectExtractedExactly(archive, {{L"한국어 자료\\영상.mp4", video}, {L"한국어 자료\\메모.txt", text}});
}

// Two hundred extensions, each worth storing: the line stays one the interpreter runs, and
// the archive holds every file, stored.
TEST_F(StoredWhatCannotShrink, ItemWithHundredsOfExtensions) {
    ASSERT_NO_FATAL_FAILURE(Prepare());
    const WideText folder = Item(L"游戏数据");
    ASSERT_TRUE(MakeFolder(folder));
    std::map<std::wstring, std::wstring> expected;
    const Bytes bytes = Incompressible(256 * kKb);
    for (int i = 0; i < 200; ++i) {
        const std::wstring name = L"pack" + std::to_wstring(i) + L".ext" + std::to_wstring(1000 + i) + L"data";
        ASSERT_TRUE(WriteWholeFile(folder / name, bytes));
        expected[L"游戏数据/" + name] = L"-m0";
    }

    ASSERT_EQ(packer_->Run({folder}, current_), 0) << LastOutcome(packer_->Log());

    const WideText archive = Item(L"游戏数据（密码：38wf）.rar");
    EXPECT_EQ(MemberMethods(archive, kPassword), expected);
    EXPECT_EQ(Open(archive, kPassword).testExitCode, 0);
}

}  // namespace
