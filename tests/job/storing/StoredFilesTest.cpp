// What of an item is stored instead of compressed, decided on real files in a folder of the
// test's own: by format, by samples of the content, and file by file where one extension
// holds both kinds.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "job/storing/FileSample.h"
#include "job/storing/ItemFiles.h"
#include "job/storing/Shrinks.h"
#include "job/storing/StoredFiles.h"
#include "support/Files.h"
#include "support/FileBytes.h"
#include "support/Gbk.h"
#include "support/TempFolder.h"
#include "unixrun/RunUnixProgram.h"
#include "unixrun/WinePath.h"

namespace {

constexpr std::size_t kKb = 1024;

const std::vector<std::uint8_t>& AsBytes(const Bytes& bytes) { return bytes.data; }

TEST(Shrinks, TellsDataThatShrinksFromDataThatCannot) {
    EXPECT_TRUE(Shrinks(AsBytes(SlowToPack(128 * kKb))));
    EXPECT_TRUE(Shrinks(std::vector<std::uint8_t>(128 * kKb, 0)));
    EXPECT_FALSE(Shrinks(AsBytes(Incompressible(128 * kKb))));
    // Random bytes with one run of text in ten: deflate saves about the tenth.
    Bytes mostlyRandom = Incompressible(115 * kKb) + SlowToPack(13 * kKb);
    EXPECT_TRUE(Shrinks(AsBytes(mostlyRandom)));
    // Random bytes with one run of text in fifty: under the 3 % that is worth the time.
    Bytes nearlyRandom = Incompressible(126 * kKb) + SlowToPack(2 * kKb);
    EXPECT_FALSE(Shrinks(AsBytes(nearlyRandom)));
}

TEST(Shrinks, TooFewBytesAreLeftToTheArchiver) {
    EXPECT_TRUE(Shrinks(AsBytes(Incompressible(4 * kKb - 1))));
    EXPECT_TRUE(Shrinks({}));
    EXPECT_FALSE(Shrinks(AsBytes(Incompressible(4 * kKb))));
}

// A file of a case: its path below the item ("\" between levels) and bytes.
struct CaseFile {
    std::wstring path;
    Bytes bytes;
};

// count files 1<extension> to count<extension>, each holding bytes.
std::vector<CaseFile> Numbered(int count, const wchar_t* extension, const Bytes& bytes) {
    std::vector<CaseFile> files;
    for (int i = 1; i <= count; ++i) files.push_back({std::to_wstring(i) + extension, bytes});
    return files;
}

struct StoringCase {
    const char* name;
    std::vector<CaseFile> files;
    // The entries, largest first; entries of equal size in any order.
    std::vector<std::wstring> stored;
};
void PrintTo(const StoringCase& c, std::ostream* out) { *out << c.name; }

class StoringTable : public ::testing::TestWithParam<StoringCase> {};

std::string Shown(std::vector<std::wstring> masks) {
    std::string shown;
    for (const std::wstring& mask : masks) {
        shown += '[';
        shown += Utf8Of(mask);
        shown += ']';
    }
    return shown;
}

TEST_P(StoringTable, StoresWhatCannotShrink) {
    const StoringCase& c = GetParam();
    TempFolder temp;
    const WideText item = temp / L"项目";
    ASSERT_TRUE(MakeFolder(item));
    for (const CaseFile& file : c.files) {
        const WideText path = item / file.path;
        const WideText folder{path.units.substr(0, path.units.rfind(L'\\'))};
        if (!PathExists(folder)) {
            ASSERT_TRUE(MakeFolder(folder));
        }
        ASSERT_TRUE(WriteWholeFile(path, file.bytes));
    }

    const std::vector<StoredEntry> entries = DecideStoredFiles({item}).stored;

    std::vector<std::wstring> masks;
    for (const StoredEntry& entry : entries) masks.push_back(entry.mask.units);
    for (std::size_t i = 1; i < entries.size(); ++i)
        EXPECT_GE(entries[i - 1].bytes, entries[i].bytes) << "largest first";
    // Entries of equal size may come in either order.
    std::vector<std::wstring> expected = c.stored;
    if (!std::ranges::equal(masks, expected)) {
        std::ranges::sort(masks);
        std::ranges::sort(expected);
    }
    EXPECT_EQ(Shown(masks), Shown(expected));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StoringTable,
    ::testing::Values(
        // Formats that are always compressed are stored without a look at their bytes.
        StoringCase{"VideosPhotosAndArchivesAtOnce",
                    {{L"片.mp4", SlowToPack(300 * kKb)}, {L"照片\\a.jpg", SlowToPack(300 * kKb)},
                     {L"包.zip", SlowToPack(300 * kKb)}},
                    {L"jpg", L"mp4", L"zip"}},
        StoringCase{"RandomDataOfAnUnknownExtension", {{L"data.qqq", Incompressible(400 * kKb)}}, {L"qqq"}},
        StoringCase{"TextOfAnUnknownExtension", {{L"data.qqq", SlowToPack(400 * kKb)}}, {}},
        StoringCase{"FilesWithoutExtension",
                    {{L"blob", Incompressible(300 * kKb)}, {L"子\\other", Incompressible(100 * kKb)}},
                    {L"*."}},
        StoringCase{"TextWithoutExtension", {{L"README", SlowToPack(400 * kKb)}}, {}},
        // A file too small to judge is no sample: the ones that can be judged decide alone.
        StoringCase{"EmptyFileBesideRandomOnes", {{L"noext", Incompressible(300 * kKb)}, {L"zero", Bytes()}}, {L"*."}},
        StoringCase{"TinyFilesBesideARandomOne",
                    {{L"a.qqq", Incompressible(300 * kKb)}, {L"b.qqq", BytesOf("x")}, {L"c.qqq", SlowToPack(4 * kKb - 1)},
                     {L"子\\d.qqq", SlowToPack(100)}},
                    {L"qqq"}},
        // Tiny files never crowd the large ones out of the three samples.
        StoringCase{"ManyTinyFilesAndOneLarge",
                    {{L"a.qqq", Incompressible(300 * kKb)}, {L"b.qqq", SlowToPack(4000)}, {L"c.qqq", SlowToPack(4001)},
                     {L"d.qqq", SlowToPack(4002)}},
                    {L"qqq"}},
        // Many files, each too small to judge, are left to the archiver however much they hold.
        StoringCase{"OnlyFilesTooSmallToJudge", Numbered(66, L".qqq", Incompressible(4000)), {}},
        // Too little to be worth a place in the line.
        StoringCase{"LittleOfAnExtension", {{L"data.qqq", Incompressible(200 * kKb)}}, {}},
        // The samples disagree: the large files are judged one by one, and stored by name.
        StoringCase{"ExtensionOfBothKinds",
                    {{L"关卡.dat", Incompressible(1100 * kKb)}, {L"子\\log.dat", SlowToPack(1200 * kKb)},
                     {L"子\\small.dat", Incompressible(300 * kKb)}},
                    {L"关卡.dat"}},
        // Every spelling is listed: an archiver that matches case as it stands still stores both.
        StoringCase{"EverySpellingOfAnExtension",
                    {{L"A.MP4", Incompressible(300 * kKb)}, {L"b.mp4", Incompressible(300 * kKb)},
                     {L"c.Qqq", Incompressible(200 * kKb)}, {L"d.qqq", Incompressible(200 * kKb)}},
                    {L"MP4", L"mp4", L"Qqq", L"qqq"}},
        StoringCase{"LargestFirst",
                    {{L"a.aaa", Incompressible(300 * kKb)}, {L"b.bbb", Incompressible(900 * kKb)},
                     {L"c.png", Incompressible(600 * kKb)}},
                    {L"bbb", L"png", L"aaa"}},
        // What the list cannot carry is left to the archiver.
        StoringCase{"ExtensionTooLongToBeAFormat",
                    {{L"backup.2026-12-16-093000-full", Incompressible(400 * kKb)}}, {}},
        StoringCase{"NothingToStore", {{L"说明.txt", SlowToPack(2000 * kKb)}}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// A sample weighs each part of a file by its size: an installer's program code ahead of its
// packed payload does not decide for the whole file, while a file that is a third text does
// shrink and is compressed.
TEST(FileSample, WeighsEachPartOfTheFileBySize) {
    TempFolder temp;
    const WideText installer = temp / L"setup.exe";
    ASSERT_TRUE(WriteWholeFile(installer, SlowToPack(300 * kKb) + Incompressible(4700 * kKb)));
    const WideText mixed = temp / L"mixed.bin";
    ASSERT_TRUE(WriteWholeFile(mixed, SlowToPack(1200 * kKb) + Incompressible(2400 * kKb)));

    const auto installerSample = ReadFileSample(installer, 5000 * kKb);
    const auto mixedSample = ReadFileSample(mixed, 3600 * kKb);

    ASSERT_TRUE(installerSample);
    ASSERT_TRUE(mixedSample);
    EXPECT_EQ(installerSample->size(), 128 * kKb);
    EXPECT_FALSE(Shrinks(*installerSample));
    EXPECT_TRUE(Shrinks(*mixedSample));
    EXPECT_EQ(ReadFileSample(temp / L"missing.bin", 100), std::nullopt);
}

TEST(StoredFiles, FileItemIsJudgedAlone) {
    TempFolder temp;
    const WideText file = temp / L"录像.bin";
    ASSERT_TRUE(WriteWholeFile(file, Incompressible(400 * kKb)));
    ASSERT_TRUE(WriteWholeFile(temp / L"beside.qqq", Incompressible(400 * kKb)));

    const std::vector<StoredEntry> entries = DecideStoredFiles({file}).stored;

    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].mask.units, L"bin");
    EXPECT_EQ(entries[0].bytes, 400 * kKb);
}

// What 排除's masks leave out is found in the same walk: exactly those files and folders, by
// full path, a folder left out not entered, and none of it counted in the archive's bytes.
TEST(StoredFiles, WhatTheMasksLeaveOutIsListedAndNotCounted) {
    TempFolder temp;
    const WideText item = temp / L"项目";
    ASSERT_TRUE(MakeFolder(item));
    ASSERT_TRUE(MakeFolder(item / L"缓存"));
    ASSERT_TRUE(MakeFolder(item / L"子"));
    ASSERT_TRUE(WriteWholeFile(item / L"a.txt", BytesOf("0123456789")));
    ASSERT_TRUE(WriteWholeFile(item / L"b.tmp", BytesOf("12345")));
    ASSERT_TRUE(WriteWholeFile(item / L"缓存\\inside.txt", BytesOf("1234567")));
    ASSERT_TRUE(WriteWholeFile(item / L"子\\c.tmp", BytesOf("123")));
    ASSERT_TRUE(WriteWholeFile(item / L"子\\d.log", BytesOf("1234")));

    const StoringDecision decision = DecideStoredFiles({item}, false, {WideText{L"*.tmp"}, WideText{L"缓存\\"}});

    EXPECT_FALSE(decision.loops);
    EXPECT_EQ(Sorted(decision.leftOut),
              Sorted({(item / L"b.tmp").units, (item / L"缓存").units, (item / L"子\\c.tmp").units}));
    EXPECT_EQ(decision.itemBytes, 14u);
    // With everything stored, every byte kept takes its size in the archive.
    EXPECT_EQ(decision.cannotShrinkBytes, 14u);
    EXPECT_TRUE(decision.stored.empty());
}

// Items packed into one archive are decided as one: an extension too small to store in each
// is worth storing over both.
TEST(StoredFiles, ItemsPackedTogetherAreDecidedAsOne) {
    TempFolder temp;
    const WideText first = temp / L"一";
    const WideText second = temp / L"二";
    ASSERT_TRUE(MakeFolder(first));
    ASSERT_TRUE(MakeFolder(second));
    ASSERT_TRUE(WriteWholeFile(first / L"录像.bin", Incompressible(200 * kKb)));
    ASSERT_TRUE(WriteWholeFile(second / L"录像.bin", Incompressible(200 * kKb)));

    EXPECT_TRUE(DecideStoredFiles({first}).stored.empty());
    const StoringDecision together = DecideStoredFiles({first, second});

    ASSERT_EQ(together.stored.size(), 1u);
    EXPECT_EQ(together.stored[0].mask.units, L"bin");
    EXPECT_EQ(together.stored[0].bytes, 400 * kKb);
    EXPECT_EQ(together.itemBytes, 400 * kKb);
    EXPECT_EQ(together.cannotShrinkBytes, 400 * kKb);
}

// A link to a folder above it makes the tree endless; the walk meets each file once and ends.
TEST(ItemFiles, LinksToFoldersAreNotFollowed) {
    TempFolder temp;
    const WideText item = temp / L"item";
    ASSERT_TRUE(MakeFolder(item));
    ASSERT_TRUE(MakeFolder(item / L"a"));
    ASSERT_TRUE(WriteWholeFile(item / L"a" / L"f.txt", BytesOf("f")));
    ASSERT_TRUE(WriteWholeFile(item / L"g.txt", BytesOf("g")));
    const std::optional<std::string> unixFolder = UnixPathOf((item / L"a").units);
    ASSERT_TRUE(unixFolder);
    const UnixProgramResult linked =
        RunUnixProgram({.command = {"/bin/ln", "-s", "..", *unixFolder + "/up"}, .folder = L"", .timeoutMs = 30000});
    ASSERT_EQ(linked.exitCode, 0) << linked.error << linked.output;

    std::vector<std::wstring> met;
    const ItemWalk walk = WalkItemFiles(item, [&](const ItemFile& file) {
        met.push_back(file.folder.substr(item.units.size()) + std::wstring(file.name));
    });

    EXPECT_EQ(Sorted(met), Sorted(std::vector<std::wstring>{L"\\a\\f.txt", L"\\g.txt"}));
    EXPECT_EQ(walk.files, 2u);
    EXPECT_FALSE(walk.cut);
    EXPECT_FALSE(walk.loops) << "a link is stored as a link: it loops nowhere";
}

// A tree of many folders, listed by several listers at once: every file met exactly once.
TEST(ItemFiles, EveryFileOfAWideTreeIsMetOnce) {
    TempFolder temp;
    const WideText item = temp / L"tree";
    ASSERT_TRUE(MakeFolder(item));
    std::vector<std::wstring> expected;
    for (int a = 0; a < 6; ++a) {
        std::wstring level(1, L'\\');
        level += std::to_wstring(a);
        ASSERT_TRUE(MakeFolder(item + WideText{level}));
        for (int b = 0; b < 5; ++b) {
            std::wstring below = level;
            below += L'\\';
            below += std::to_wstring(b);
            ASSERT_TRUE(MakeFolder(item + WideText{below}));
            for (int f = 0; f < 7; ++f) {
                std::wstring name = below;
                name += L"\\f";
                name += std::to_wstring(f);
                name += L".txt";
                ASSERT_TRUE(WriteWholeFile(item + WideText{name}, BytesOf(std::string(static_cast<std::size_t>(f), 'x'))));
                expected.push_back(name);
            }
        }
    }

    std::vector<std::wstring> met;
    std::uint64_t bytes = 0;
    const ItemWalk walk = WalkItemFiles(item, [&](const ItemFile& file) {
        met.push_back(file.folder.substr(item.units.size()) + std::wstring(file.name));
        bytes += file.size;
    });

    EXPECT_EQ(Sorted(met), Sorted(expected));
    EXPECT_EQ(walk.files, 210u);
    EXPECT_EQ(bytes, 6u * 5u * 21u);
    EXPECT_FALSE(walk.loops);
}

}  // namespace
