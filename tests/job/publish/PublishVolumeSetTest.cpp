// The volumes the archiver leaves for a temporary archive, found, removed and published as
// one set on real files: nothing of a user's is replaced, and a set never ends up split
// between two names.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "job/publish/PublishPackedArchive.h"
#include "job/publish/PublishVolumeSet.h"
#include "job/publish/TemporaryVolumes.h"
#include "support/Files.h"
#include "support/FileBytes.h"
#include "support/TempFolder.h"
#include "text/PathText.h"
#include "win/UniqueHandle.h"

namespace {

// An ASCII name or number as UTF-16.
std::wstring W(const char* ascii) { return std::wstring(ascii, ascii + std::char_traits<char>::length(ascii)); }

class VolumesOnDisk : public ::testing::Test {
protected:
    // Writes "<stem>.part<number>.rar" for each number, holding "volume <number>".
    void WriteVolumes(const std::vector<const char*>& numbers) const {
        for (const char* number : numbers)
            ASSERT_TRUE(WriteWholeFile(temp_ / (L"~packer-1f-2a.part" + W(number) + L".rar"),
                                       BytesOf(std::string("volume ") + number)));
    }
    // Writes "<stem>.part<number>.rev" for each number, holding "recovery <number>".
    void WriteRecoveryVolumes(const std::vector<const char*>& numbers) const {
        for (const char* number : numbers)
            ASSERT_TRUE(WriteWholeFile(temp_ / (L"~packer-1f-2a.part" + W(number) + L".rev"),
                                       BytesOf(std::string("recovery ") + number)));
    }
    WideText In(const wchar_t* name) const { return temp_ / name; }

    TempFolder temp_;
    const WideText temporaryPath_ = temp_ / L"~packer-1f-2a.rar";
    const WideText archivePath_ = temp_ / L"报告（密码：38wf）.rar";
};

TEST_F(VolumesOnDisk, OnlyNamesOfTheExactFormAreFoundInTheOrderOfTheirNumbers) {
    WriteVolumes({"10", "2", "1"});
    WriteRecoveryVolumes({"2", "1"});
    for (const char* other : {"~packer-1f-2a.rar", "~packer-1f-2a.part.rar", "~packer-1f-2a.partA.rar",
                              "~packer-1f-2a.part1.rar.tmp", "~packer-1f-2a.part1.rev.bad", "~packer-1f-2a.part1.rex",
                              "~packer-1f-2b.part1.rar", "x~packer-1f-2a.part1.rar", "~packer-1f-2a.rev"})
        ASSERT_TRUE(WriteWholeFile(temp_ / W(other), BytesOf("not a volume")));

    std::wstring found;
    for (const TemporaryVolume& volume : FindVolumes(temporaryPath_)) {
        found += L"[" + volume.name.number + (volume.name.kind == VolumeKind::Recovery ? L" rev " : L" rar ") +
                 volume.path.units.substr(temp_.Path().units.size() + 1) + L"]";
    }

    EXPECT_EQ(found,
              L"[1 rar ~packer-1f-2a.part1.rar][2 rar ~packer-1f-2a.part2.rar][10 rar ~packer-1f-2a.part10.rar]"
              L"[1 rev ~packer-1f-2a.part1.rev][2 rev ~packer-1f-2a.part2.rev]");
}

// The owner holds the volumes found once: it removes those, recovery volumes with them, and
// nothing of another run's.
TEST_F(VolumesOnDisk, OwnerRemovesEveryVolumeFoundAndNothingElse) {
    WriteVolumes({"01", "02", "03"});
    WriteRecoveryVolumes({"01"});
    ASSERT_TRUE(WriteWholeFile(temp_ / L"~packer-1f-2b.part1.rar", BytesOf("another run's")));

    { const UniqueTemporaryVolumes volumes(FindVolumes(temporaryPath_)); }

    EXPECT_EQ(ListFolder(temp_.Path()), L"~packer-1f-2b.part1.rar");
}

TEST_F(VolumesOnDisk, SetTakesTheArchivesNameEachVolumeKeepingItsNumber) {
    WriteVolumes({"1", "2", "3"});
    WriteRecoveryVolumes({"1", "2"});
    UniqueTemporaryVolumes volumes(FindVolumes(temporaryPath_));

    const std::optional<WideText> first = PublishVolumeSet(volumes, archivePath_);

    EXPECT_EQ(first, In(L"报告（密码：38wf）.part1.rar"));
    EXPECT_EQ(ListFolder(temp_.Path()), Listing({L"报告（密码：38wf）.part1.rar", L"报告（密码：38wf）.part2.rar",
                                                 L"报告（密码：38wf）.part3.rar", L"报告（密码：38wf）.part1.rev",
                                                 L"报告（密码：38wf）.part2.rev"}));
    for (const char* number : {"1", "2", "3"})
        EXPECT_EQ(ReadWholeFile(temp_ / (L"报告（密码：38wf）.part" + W(number) + L".rar")),
                  BytesOf(std::string("volume ") + number));
    for (const char* number : {"1", "2"})
        EXPECT_EQ(ReadWholeFile(temp_ / (L"报告（密码：38wf）.part" + W(number) + L".rev")),
                  BytesOf(std::string("recovery ") + number));
    EXPECT_FALSE(volumes.valid());
}

// One volume's name taken is enough to move the whole set on: the volumes moved before the
// taken one went back, so no part of the set stays under the taken number.
struct TakenCase {
    const char* name;
    std::vector<const char*> recovery;  // the numbers of the set's recovery volumes
    std::vector<const wchar_t*> taken;
    const wchar_t* first;
    std::vector<const wchar_t*> published;
};
void PrintTo(const TakenCase& c, std::ostream* out) { *out << c.name; }

class TakenVolumeName : public VolumesOnDisk, public ::testing::WithParamInterface<TakenCase> {};

TEST_P(TakenVolumeName, MovesTheWholeSetToTheNextNumber) {
    const TakenCase& c = GetParam();
    WriteVolumes({"1", "2", "3"});
    WriteRecoveryVolumes(c.recovery);
    std::vector<std::wstring> expected;
    for (const wchar_t* name : c.taken) {
        ASSERT_TRUE(WriteWholeFile(In(name), BytesOf("the user's")));
        expected.push_back(name);
    }
    for (const wchar_t* name : c.published) expected.push_back(name);
    UniqueTemporaryVolumes volumes(FindVolumes(temporaryPath_));

    const std::optional<WideText> first = PublishVolumeSet(volumes, archivePath_);

    EXPECT_EQ(first, In(c.first));
    EXPECT_EQ(ListFolder(temp_.Path()), Listing(expected));
    for (const wchar_t* name : c.taken) EXPECT_EQ(ReadWholeFile(In(name)), BytesOf("the user's"));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TakenVolumeName,
    ::testing::Values(
        // The last volume moves first: it finds its name taken before anything moved.
        TakenCase{"LastVolumeName", {}, {L"报告（密码：38wf）.part3.rar"}, L"报告（密码：38wf）(2).part1.rar",
                  {L"报告（密码：38wf）(2).part1.rar", L"报告（密码：38wf）(2).part2.rar",
                   L"报告（密码：38wf）(2).part3.rar"}},
        // The first volume moves last: the two after it have moved and must go back.
        TakenCase{"FirstVolumeName", {}, {L"报告（密码：38wf）.part1.rar"}, L"报告（密码：38wf）(2).part1.rar",
                  {L"报告（密码：38wf）(2).part1.rar", L"报告（密码：38wf）(2).part2.rar",
                   L"报告（密码：38wf）(2).part3.rar"}},
        TakenCase{"MiddleOfTwoNumbers", {}, {L"报告（密码：38wf）.part2.rar", L"报告（密码：38wf）(2).part2.rar"},
                  L"报告（密码：38wf）(3).part1.rar",
                  {L"报告（密码：38wf）(3).part1.rar", L"报告（密码：38wf）(3).part2.rar",
                   L"报告（密码：38wf）(3).part3.rar"}},
        // A single archive of the plain name is no volume's name.
        TakenCase{"PlainNameIsNoVolumeName", {}, {L"报告（密码：38wf）.rar"}, L"报告（密码：38wf）.part1.rar",
                  {L"报告（密码：38wf）.part1.rar", L"报告（密码：38wf）.part2.rar",
                   L"报告（密码：38wf）.part3.rar"}},
        // A recovery volume's name counts as a volume's: the recovery volumes move first, and
        // all of them and the volumes go on together.
        TakenCase{"RecoveryVolumeName", {"1", "2"}, {L"报告（密码：38wf）.part1.rev"}, L"报告（密码：38wf）(2).part1.rar",
                  {L"报告（密码：38wf）(2).part1.rar", L"报告（密码：38wf）(2).part2.rar",
                   L"报告（密码：38wf）(2).part3.rar", L"报告（密码：38wf）(2).part1.rev",
                   L"报告（密码：38wf）(2).part2.rev"}},
        // Another set's recovery volume alone, of a number this set does not have, takes the base.
        TakenCase{"RecoveryVolumeOfAnotherSet", {}, {L"报告（密码：38wf）.part09.rev"}, L"报告（密码：38wf）(2).part1.rar",
                  {L"报告（密码：38wf）(2).part1.rar", L"报告（密码：38wf）(2).part2.rar",
                   L"报告（密码：38wf）(2).part3.rar"}}),
    [](const auto& info) { return std::string(info.param.name); });

// A move that fails for a reason other than a taken name ends the publishing: whatever
// had moved goes back, so the set is whole under its temporary names and its owner still
// removes it. A volume some program holds open without sharing deletion (a scanner
// reading it) cannot be renamed; the volumes move from the last, so the ones after it
// have moved by then.
struct FailedMoveCase {
    const char* name;
    const char* inUse;       // the number of the volume held open, or null
    const wchar_t* archive;  // the archive's name in the test's folder
};
void PrintTo(const FailedMoveCase& c, std::ostream* out) { *out << c.name; }

class FailedVolumeMove : public VolumesOnDisk, public ::testing::WithParamInterface<FailedMoveCase> {};

TEST_P(FailedVolumeMove, LeavesEveryVolumeUnderItsTemporaryName) {
    const FailedMoveCase& c = GetParam();
    WriteVolumes({"1", "2", "3"});
    UniqueFileHandle held;
    if (c.inUse) {
        const WideText volume = temp_ / (L"~packer-1f-2a.part" + W(c.inUse) + L".rar");
        held.reset(CreateFileW(volume.CStr(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                               OPEN_EXISTING, 0, nullptr));
        ASSERT_TRUE(held);
    }
    UniqueTemporaryVolumes volumes(FindVolumes(temporaryPath_));

    EXPECT_EQ(PublishVolumeSet(volumes, In(c.archive)), std::nullopt);

    held.reset();
    EXPECT_EQ(ListFolder(temp_.Path()), L"~packer-1f-2a.part1.rar|~packer-1f-2a.part2.rar|~packer-1f-2a.part3.rar");
    for (const char* number : {"1", "2", "3"})
        EXPECT_EQ(ReadWholeFile(temp_ / (L"~packer-1f-2a.part" + W(number) + L".rar")),
                  BytesOf(std::string("volume ") + number));
    EXPECT_TRUE(volumes.valid());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FailedVolumeMove,
    ::testing::Values(FailedMoveCase{"NoFolderForTheSet", nullptr, L"不存在的文件夹\\报告.rar"},
                      FailedMoveCase{"FirstVolumeInUse", "1", L"报告（密码：38wf）.rar"},
                      FailedMoveCase{"MiddleVolumeInUse", "2", L"报告（密码：38wf）.rar"}),
    [](const auto& info) { return std::string(info.param.name); });

// What PackItem publishes after the archiver ended well, for each thing it may have left.
struct LeftCase {
    const char* name;
    std::vector<const char*> left;  // names in the folder, under the temporary name's stem
    const wchar_t* published;       // null: nothing
    unsigned volumes;
    bool found;
    std::vector<const wchar_t*> after;  // the folder once the volumes' owner is gone
};
void PrintTo(const LeftCase& c, std::ostream* out) { *out << c.name; }

class ArchiverLeft : public VolumesOnDisk, public ::testing::WithParamInterface<LeftCase> {};

TEST_P(ArchiverLeft, IsPublishedAsAnArchiveOrASet) {
    const LeftCase& c = GetParam();
    for (const char* name : c.left) ASSERT_TRUE(WriteWholeFile(temp_ / W(name), BytesOf(name)));
    UniqueTemporaryFile temporary(WidePathForCall(temporaryPath_).Data());
    {
        UniqueTemporaryVolumes volumes(FindVolumes(temporaryPath_));

        const PublishedArchive published = PublishPackedArchive(temporary, volumes, archivePath_);

        EXPECT_EQ(published.path, c.published ? std::optional<WideText>(In(c.published)) : std::nullopt);
        EXPECT_EQ(published.volumes, c.volumes);
        EXPECT_EQ(published.found, c.found);
    }
    // What was not published went with its owner.
    std::vector<std::wstring> after;
    for (const wchar_t* name : c.after) after.push_back(name);
    EXPECT_EQ(ListFolder(temp_.Path()), Listing(after));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ArchiverLeft,
    ::testing::Values(LeftCase{"Archive", {"~packer-1f-2a.rar"}, L"报告（密码：38wf）.rar", 0, true, {L"报告（密码：38wf）.rar"}},
                      // An archiver that does not rename a set of one volume.
                      LeftCase{"LoneVolume", {"~packer-1f-2a.part1.rar"}, L"报告（密码：38wf）.rar", 0, true,
                               {L"报告（密码：38wf）.rar"}},
                      LeftCase{"TwoVolumes", {"~packer-1f-2a.part1.rar", "~packer-1f-2a.part2.rar"},
                               L"报告（密码：38wf）.part1.rar", 2, true,
                               {L"报告（密码：38wf）.part1.rar", L"报告（密码：38wf）.part2.rar"}},
                      // Recovery volumes go with the set and are not counted as its volumes.
                      LeftCase{"TwoVolumesAndRecoveryVolumes",
                               {"~packer-1f-2a.part1.rar", "~packer-1f-2a.part2.rar", "~packer-1f-2a.part1.rev",
                                "~packer-1f-2a.part2.rev", "~packer-1f-2a.part3.rev"},
                               L"报告（密码：38wf）.part1.rar", 2, true,
                               {L"报告（密码：38wf）.part1.rar", L"报告（密码：38wf）.part2.rar",
                                L"报告（密码：38wf）.part1.rev", L"报告（密码：38wf）.part2.rev",
                                L"报告（密码：38wf）.part3.rev"}},
                      // Under the plain name a recovery volume could rebuild nothing: it goes.
                      LeftCase{"LoneVolumeAndRecoveryVolume", {"~packer-1f-2a.part1.rar", "~packer-1f-2a.part1.rev"},
                               L"报告（密码：38wf）.rar", 0, true, {L"报告（密码：38wf）.rar"}},
                      LeftCase{"Nothing", {}, nullptr, 0, false, {}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
