// Whether what the archiver left is one whole archive, on real archives of the Linux archiver
// (the bridge's): every setting the program packs with reads to its end, and the same
// archives cut anywhere (in a header, in a data area, between two blocks, without their last
// bytes, a volume of a set cut or missing) do not.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "job/publish/ArchiveWalk.h"
#include "job/publish/TemporaryVolumes.h"
#include "job/publish/WholeArchive.h"
#include "support/Files.h"
#include "support/Gbk.h"
#include "support/TempFolder.h"
#include "support/Unrar.h"
#include "unixrun/WinePath.h"

namespace {

struct Setting {
    const char* name;
    std::vector<std::wstring> switches;  // besides a -r -s -ep1 of the item
    std::wstring password;              // empty for none
    unsigned parts = 1;                 // the archive's volumes, recovery volumes not counted
};
void PrintTo(const Setting& s, std::ostream* out) { *out << s.name; }

// Two hundred extensions stored, as the program's -ms lists them.
std::wstring StoredExtensions() {
    std::wstring list = L"-ms";
    for (int i = 0; i < 200; ++i) {
        if (i) list += L';';
        list += L'e';
        list += std::to_wstring(i);
    }
    return list;
}

const std::wstring kLong =
    L"长密码0123456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz"
    L"0123456789abcdefghijklmnopqrstuvwxyz";

class RealArchive : public ::testing::TestWithParam<Setting> {
protected:
    // An item of text, bytes that do not shrink, names outside code page 936 and files of
    // stored extensions, packed by the Linux archiver into archive_ with the setting.
    void SetUp() override {
        const WideText item = temp_ / L"报告";
        ASSERT_TRUE(MakeFolder(item));
        ASSERT_TRUE(MakeFolder(item / L"子文件夹"));
        std::string text;
        for (int i = 0; i < 3000; ++i) text += "line " + std::to_string(i) + " of the report\r\n";
        ASSERT_TRUE(WriteWholeFile(item / L"说明.txt", BytesOf(text)));
        ASSERT_TRUE(WriteWholeFile(item / L"子文件夹" / L"数据.bin", Incompressible(60 * 1024)));
        ASSERT_TRUE(WriteWholeFile(item / L"clip.e7", Incompressible(10 * 1024)));
        ASSERT_TRUE(WriteWholeFile(item / L"한국어 😀.txt", BytesOf("outside code page 936")));
        ASSERT_TRUE(WriteWholeFile(temp_ / L"comment.txt", Utf8WithMark(L"注释：第一行\r\n第二行")));
        const std::optional<std::string> comment = UnixPathOf((temp_ / L"comment.txt").units);
        ASSERT_TRUE(comment);
        std::vector<WideText> arguments{WideText{L"a"}, WideText{L"-r"}, WideText{L"-s"}, WideText{L"-ep1"}, WideText{L"-idq"}};
        if (!GetParam().password.empty()) arguments.push_back(WideText{L"-hp" + GetParam().password});
        // The comment file goes by its Unix path, ASCII below the test's temporary folder.
        const std::wstring commentSwitch = L"-z" + std::wstring(comment->begin(), comment->end());
        for (const std::wstring& s : GetParam().switches)
            arguments.push_back(WideText{s == L"comment" ? commentSwitch : s});
        arguments.push_back(archive_);
        arguments.push_back(item);
        const UnrarResult made = RunRar(arguments);
        ASSERT_EQ(made.error, "");
        ASSERT_EQ(made.exitCode, 0) << made.output;
        parts_ = PackedArchiveParts(archive_, FindVolumes(archive_));
        ASSERT_EQ(parts_.size(), GetParam().parts);
    }
    WideText Password() const { return WideText{GetParam().password}; }

    TempFolder temp_;
    const WideText archive_ = temp_ / L"packed.rar";
    std::vector<WideText> parts_;
};

TEST_P(RealArchive, ReadsToItsEndAndOnlyWithItsPassword) {
    EXPECT_TRUE(IsWholeArchive(parts_, Password()));
    if (GetParam().password.empty()) {
        EXPECT_FALSE(IsWholeArchive(parts_, WideText{L"38wf"})) << "headers in the clear taken as encrypted";
    } else {
        EXPECT_FALSE(IsWholeArchive(parts_, WideText{}));
        EXPECT_FALSE(IsWholeArchive(parts_, WideText{L"x" + Password().units}));
        // The archiver takes 127 units of a longer password: any longer one that begins with
        // them opens the archive.
        if (Password().units.size() > kArchiverPasswordUnits) {
            EXPECT_TRUE(IsWholeArchive(parts_, WideText{Password().units.substr(0, kArchiverPasswordUnits) + L"其他"}));
        }
    }
}

// The places to cut a part at: the start of every block (between two blocks: every header
// before reads), its second byte and the middle of its header, the middle of its data area,
// and the end block without its last 20 bytes and its last byte. (A volume followed by
// another has zero bytes after its end block, up to the volume's size; cut among them it
// still holds all it held.)
std::vector<std::uint64_t> CutPoints(const std::vector<BlockPlace>& blocks) {
    const std::uint64_t end = blocks.back().end;
    std::vector<std::uint64_t> cuts{end - 20, end - 1};
    for (const BlockPlace& block : blocks) {
        for (const std::uint64_t cut : {block.start, block.start + 1, (block.start + block.dataStart) / 2})
            cuts.push_back(cut);
        if (block.end > block.dataStart) cuts.push_back((block.dataStart + block.end) / 2);
    }
    return cuts;
}

TEST_P(RealArchive, CutAnywhereIsNotWhole) {
    // The first and the last part of a set; the one part of an archive in one piece.
    for (const std::size_t cutPart : {std::size_t{0}, parts_.size() - 1}) {
        const Bytes password = GetParam().password.empty() ? Bytes{} : ArchiverPasswordBytes(Password());
        HeaderKey key;
        std::vector<BlockPlace> blocks;
        ASSERT_TRUE(WalkArchive(parts_[cutPart], password, key, [&](const BlockPlace& b) { blocks.push_back(b); }));
        ASSERT_GE(blocks.size(), 3u);
        EXPECT_EQ(blocks.back().type, static_cast<std::uint64_t>(BlockType::End));
        const std::optional<Bytes> read = ReadWholeFile(parts_[cutPart]);
        ASSERT_TRUE(read);
        const std::string whole = StringOf(*read);
        for (const std::uint64_t cut : CutPoints(blocks)) {
            std::vector<WideText> parts = parts_;
            parts[cutPart] = temp_ / L"cut.rar";
            ASSERT_TRUE(WriteWholeFile(temp_ / L"cut.rar", BytesOf(whole.substr(0, cut))));
            EXPECT_FALSE(IsWholeArchive(parts, Password())) << "part " << cutPart << " cut at " << cut << " of " << whole.size();
        }
    }
}

class RealVolumeSet : public RealArchive {};

TEST_P(RealVolumeSet, WithoutItsLastVolumeOrOutOfOrderIsNotWhole) {
    ASSERT_GE(parts_.size(), 2u);
    std::vector<WideText> first(parts_.begin(), parts_.end() - 1);
    EXPECT_FALSE(IsWholeArchive(first, Password())) << "without its last volume";
    std::vector<WideText> swapped = parts_;
    std::swap(swapped[0], swapped[1]);
    EXPECT_FALSE(IsWholeArchive(swapped, Password()));
    std::vector<WideText> lastTwice = parts_;
    lastTwice.push_back(parts_.back());
    EXPECT_FALSE(IsWholeArchive(lastTwice, Password()));
    EXPECT_FALSE(IsWholeArchive({parts_.back()}, Password())) << "a last volume alone";
}

const Setting kVolumeSets[] = {Setting{"Volumes", {L"-v30k"}, L"38wf", 3},
                               Setting{"VolumesNoPassword", {L"-v30k", L"-rr3%"}, L"", 3},
                               Setting{"VolumesWithRecoveryVolumes", {L"-v30k", L"-rv2", L"comment"}, L"38wf", 3}};

INSTANTIATE_TEST_SUITE_P(
    InOnePiece, RealArchive,
    ::testing::Values(Setting{"Password", {}, L"38wf"}, Setting{"NoPassword", {}, L""},
                      Setting{"ChinesePassword", {}, L"密码 38wf"}, Setting{"LongPasswordCut", {}, kLong},
                      Setting{"Comment", {L"comment"}, L"38wf"}, Setting{"RecoveryRecord", {L"-rr5%"}, L"38wf"},
                      Setting{"Stored200Extensions", {StoredExtensions()}, L"38wf"},
                      Setting{"TestedAfterPacking", {L"-t", L"-m5"}, L"38wf"}),
    [](const auto& info) { return std::string(info.param.name); });
INSTANTIATE_TEST_SUITE_P(Volumes, RealArchive, ::testing::ValuesIn(kVolumeSets),
                         [](const auto& info) { return std::string(info.param.name); });
INSTANTIATE_TEST_SUITE_P(Volumes, RealVolumeSet, ::testing::ValuesIn(kVolumeSets),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
