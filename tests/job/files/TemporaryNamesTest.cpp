// The one grammar of a run's temporary names: what it composes is what it reads back, and
// every name that only looks like one (a user's "~packer-5-a.rar" from before journals
// reads as a name, but a near miss of the form does not) is told apart.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "job/files/AttemptTag.h"
#include "job/files/TemporaryNames.h"

namespace {

std::string Ascii(const std::wstring& units) { return std::string(units.begin(), units.end()); }

TEST(TemporaryNames, ComposedNamesReadBackAsTheirKindAndTag) {
    const WideText tag = AttemptTag();
    const WideText folder{L"D:\\\x5DE5\x4F5C\\"};  // D:\工作\ .
    for (const TemporaryKind kind :
         {TemporaryKind::Archive, TemporaryKind::CommentCopy, TemporaryKind::Journal, TemporaryKind::ListFile,
          TemporaryKind::ItemList}) {
        const WideText path = TemporaryPath(folder, tag, kind);
        ASSERT_EQ(path.units.rfind(folder.units, 0), 0u);
        const std::wstring name = path.units.substr(folder.units.size());
        const std::optional<TemporaryName> read = ReadTemporaryName(name);
        ASSERT_TRUE(read) << Ascii(name);
        EXPECT_EQ(read->kind, kind) << Ascii(name);
        EXPECT_EQ(read->tag, tag.units) << Ascii(name);
        EXPECT_EQ(read->length, name.size());
    }
    EXPECT_EQ(TemporaryPath(WideText{L"C:\\"}, WideText{L"1f4-a0b1"}, TemporaryKind::Archive).units,
              L"C:\\~packer-1f4-a0b1.rar");
    EXPECT_EQ(TemporaryPath(WideText{L"C:\\"}, WideText{L"1f4-a0b1"}, TemporaryKind::CommentCopy).units,
              L"C:\\~packer-1f4-a0b1.cmt");
    EXPECT_EQ(TemporaryPath(WideText{L"C:\\"}, WideText{L"1f4-a0b1"}, TemporaryKind::Journal).units,
              L"C:\\~packer-1f4-a0b1.jnl");
    EXPECT_EQ(TemporaryPath(WideText{L"C:\\"}, WideText{L"1f4-a0b1"}, TemporaryKind::ItemList).units,
              L"C:\\~packer-1f4-a0b1.itm");
}

// ReadTemporaryName on the start of a text; JournalStem on a whole name.
struct ReadCase {
    const char* name;
    const wchar_t* text;
    std::optional<TemporaryKind> kind;  // absent: no run's name
    const wchar_t* tag;
    std::size_t length;
    const wchar_t* journalStem;  // null: no journal's name
};
void PrintTo(const ReadCase& c, std::ostream* out) { *out << c.name; }

class ReadNames : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ReadNames, ReadOnlyTheProgramsForm) {
    const ReadCase& c = GetParam();
    const std::optional<TemporaryName> read = ReadTemporaryName(c.text);
    ASSERT_EQ(read.has_value(), c.kind.has_value());
    if (read) {
        EXPECT_EQ(read->kind, *c.kind);
        EXPECT_EQ(read->tag, c.tag);
        EXPECT_EQ(read->length, c.length);
    }
    const std::optional<std::wstring> stem = JournalStem(c.text);
    ASSERT_EQ(stem.has_value(), c.journalStem != nullptr);
    if (stem) {
        EXPECT_EQ(*stem, c.journalStem);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Names, ReadNames,
    ::testing::Values(
        ReadCase{"Archive", L"~packer-1f4-a0b1.rar", TemporaryKind::Archive, L"1f4-a0b1", 20, nullptr},
        ReadCase{"CommentCopy", L"~packer-1f4-a0b1.cmt", TemporaryKind::CommentCopy, L"1f4-a0b1", 20, nullptr},
        ReadCase{"Journal", L"~packer-1f4-a0b1.jnl", TemporaryKind::Journal, L"1f4-a0b1", 20, L"~packer-1f4-a0b1"},
        ReadCase{"ListFileOfOlderRuns", L"~packer-7-1.lst", TemporaryKind::ListFile, L"7-1", 15, nullptr},
        // A user's file from before journals has the form: only a journal can make it a run's.
        ReadCase{"FormOfBeforeJournals", L"~packer-5-a.rar", TemporaryKind::Archive, L"5-a", 15, nullptr},
        // In a recorded line the name is read at the start; what follows is left to the reader.
        ReadCase{"FollowedByMore", L"~packer-5-a.rar\" -scuc", TemporaryKind::Archive, L"5-a", 15, nullptr},
        ReadCase{"JournalWithMoreIsNoJournal", L"~packer-5-a.jnl.bak", TemporaryKind::Journal, L"5-a", 15, nullptr},
        ReadCase{"LetterBefore", L"x~packer-5-a.rar", std::nullopt, L"", 0, nullptr},
        ReadCase{"CapitalPrefix", L"~PACKER-5-a.jnl", std::nullopt, L"", 0, nullptr},
        ReadCase{"CapitalEnding", L"~packer-5-a.JNL", std::nullopt, L"", 0, nullptr},
        ReadCase{"TagWithoutCounter", L"~packer-5.rar", std::nullopt, L"", 0, nullptr},
        ReadCase{"TagWithoutProcess", L"~packer--a.rar", std::nullopt, L"", 0, nullptr},
        ReadCase{"NoTag", L"~packer-.jnl", std::nullopt, L"", 0, nullptr},
        ReadCase{"TagNotHex", L"~packer-x-y.rar", std::nullopt, L"", 0, nullptr},
        ReadCase{"TagInCapitals", L"~packer-1F-2A.rar", std::nullopt, L"", 0, nullptr},
        ReadCase{"TagNotAscii", L"~packer-\x6DFA-1.rar", std::nullopt, L"", 0, nullptr},
        ReadCase{"OtherEnding", L"~packer-1-2.txt", std::nullopt, L"", 0, nullptr},
        // A volume is read by the volume grammar, against its stem.
        ReadCase{"Volume", L"~packer-3-4.part1.rar", std::nullopt, L"", 0, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

// ReadVolumeName against the temporary archive's stem, and VolumePath composing the same
// name back.
struct VolumeCase {
    const char* name;
    const wchar_t* fileName;
    const char* number;  // null: no volume of the stem
    VolumeKind kind;
};
void PrintTo(const VolumeCase& c, std::ostream* out) { *out << c.name; }

class ReadVolumes : public ::testing::TestWithParam<VolumeCase> {};

constexpr wchar_t kStem[] = L"~packer-1f-2a";

TEST_P(ReadVolumes, ReadOnlyTheArchiversVolumesOfTheStem) {
    const VolumeCase& c = GetParam();
    const std::optional<VolumeName> read = ReadVolumeName(c.fileName, kStem);
    ASSERT_EQ(read.has_value(), c.number != nullptr);
    if (!read) return;
    EXPECT_EQ(Ascii(read->number), c.number);
    EXPECT_EQ(read->kind, c.kind);
    // Composed back: the same name but for case, which Windows does not tell apart.
    const WideText folder{L"D:\\Work\\"};
    const std::wstring composed = VolumePath(folder + WideText{std::wstring(kStem) + L".rar"}, *read).units;
    EXPECT_EQ(_wcsicmp(composed.c_str(), (folder.units + c.fileName).c_str()), 0) << Ascii(composed);
}

INSTANTIATE_TEST_SUITE_P(
    Names, ReadVolumes,
    ::testing::Values(VolumeCase{"First", L"~packer-1f-2a.part1.rar", "1", VolumeKind::Archive},
                      VolumeCase{"TwoDigits", L"~packer-1f-2a.part01.rar", "01", VolumeKind::Archive},
                      VolumeCase{"Capitals", L"~PACKER-1F-2A.PART001.RAR", "001", VolumeKind::Archive},
                      VolumeCase{"Recovery", L"~packer-1f-2a.part12.rev", "12", VolumeKind::Recovery},
                      VolumeCase{"RecoveryInCapitals", L"~packer-1f-2a.Part2.REV", "2", VolumeKind::Recovery},
                      VolumeCase{"NoDigits", L"~packer-1f-2a.part.rar", nullptr, VolumeKind::Archive},
                      VolumeCase{"Letter", L"~packer-1f-2a.partA.rar", nullptr, VolumeKind::Archive},
                      VolumeCase{"DigitsAndLetter", L"~packer-1f-2a.part1a.rar", nullptr, VolumeKind::Archive},
                      VolumeCase{"MoreAfter", L"~packer-1f-2a.part1.rar.tmp", nullptr, VolumeKind::Archive},
                      // What the archiver renames a damaged volume to before rebuilding it.
                      VolumeCase{"Damaged", L"~packer-1f-2a.part1.rar.bad", nullptr, VolumeKind::Archive},
                      VolumeCase{"OtherEnding", L"~packer-1f-2a.part1.r00", nullptr, VolumeKind::Archive},
                      VolumeCase{"ArchiveItself", L"~packer-1f-2a.rar", nullptr, VolumeKind::Archive},
                      VolumeCase{"AnotherTag", L"~packer-1f-2b.part1.rar", nullptr, VolumeKind::Archive},
                      VolumeCase{"LongerTag", L"~packer-1f-2ab.part1.rar", nullptr, VolumeKind::Archive},
                      VolumeCase{"LetterBefore", L"x~packer-1f-2a.part1.rar", nullptr, VolumeKind::Archive}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TemporaryNames, VolumesOfAPublishedNameKeepItsStemAndTheirNumber) {
    const WideText archive{L"D:\\Work\\\x62A5\x544A\xFF08\x5BC6\x7801\xFF1A" L"38wf\xFF09(2).rar"};
    EXPECT_EQ(VolumePath(archive, VolumeName{L"1", VolumeKind::Archive}).units,
              L"D:\\Work\\\x62A5\x544A\xFF08\x5BC6\x7801\xFF1A" L"38wf\xFF09(2).part1.rar");
    EXPECT_EQ(VolumePath(archive, VolumeName{L"07", VolumeKind::Recovery}).units,
              L"D:\\Work\\\x62A5\x544A\xFF08\x5BC6\x7801\xFF1A" L"38wf\xFF09(2).part07.rev");
    EXPECT_EQ(VolumePattern(archive).units, L"D:\\Work\\\x62A5\x544A\xFF08\x5BC6\x7801\xFF1A" L"38wf\xFF09(2).part*");
    EXPECT_EQ(PathWithoutRarEnding(WideText{L"D:\\a.RAR"}), WideText{L"D:\\a"});
    EXPECT_EQ(PathWithoutRarEnding(WideText{L"D:\\a.zip"}), std::nullopt);
}

}  // namespace
