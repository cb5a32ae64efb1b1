// The recorder, copied as Rar.exe and started through a real process start, records what
// the archiver would have received.
#include <windows.h>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "RarLineCases.h"
#include "support/Files.h"
#include "support/OpenedArchive.h"
#include "support/Process.h"
#include "support/Recorded.h"
#include "support/TempFolder.h"

namespace {

class RecordedArguments : public ::testing::TestWithParam<RarLineCase> {};

TEST_P(RecordedArguments, AreTheArgumentsRarExeWouldSee) {
    const auto& c = GetParam();
    TempFolder temp;
    ASSERT_TRUE(PlaceRecorder(temp.Path()));
    const std::wstring line = L"\"" + (temp / L"Rar.exe").units + L"\" " + c.arguments;

    ASSERT_EQ(RunAndWait(WideText{line}, temp.Path()), 0);

    EXPECT_EQ(ReadRecordedArgs(temp.Path()), c.expected);
    EXPECT_EQ(ReadRecordedCommandLine(temp.Path()), line);
}

INSTANTIATE_TEST_SUITE_P(RarLines, RecordedArguments, ::testing::ValuesIn(RarLineCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// What a test reads must come from the recorder it placed: a run of another copy, in
// another folder and with another current folder, leaves this one's folder empty.
TEST(Recorder, RecordsBesideItselfOnly) {
    TempFolder temp;
    const WideText placed = temp / L"placed";
    const WideText ran = temp / L"ran";
    ASSERT_TRUE(MakeFolder(placed));
    ASSERT_TRUE(MakeFolder(ran));
    ASSERT_TRUE(PlaceRecorder(placed));
    ASSERT_TRUE(PlaceRecorder(ran));

    ASSERT_EQ(RunAndWait(WideText{L"\"" + (ran / L"Rar.exe").units + L"\" a x.rar"}, placed), 0);

    EXPECT_EQ(ReadRecordedArgs(placed), std::nullopt);
    EXPECT_EQ(ReadRecordedCommandLine(placed), std::nullopt);
    EXPECT_EQ(ReadRecordedArgs(ran), (std::vector<std::wstring>{L"a", L"x.rar"}));
}

// Told to, the recorder leaves volumes where the archiver would, numbered as it numbers them,
// and ends with the code it was given.
struct VolumesCase {
    const char* name;
    int count;
    std::vector<std::wstring> volumes;
};
void PrintTo(const VolumesCase& c, std::ostream* out) { *out << c.name; }

class RecorderVolumes : public ::testing::TestWithParam<VolumesCase> {};

TEST_P(RecorderVolumes, AreWrittenBesideTheArchiveItWasGiven) {
    TempFolder temp;
    const WideText out = temp / L"out";
    ASSERT_TRUE(MakeFolder(out));
    ASSERT_TRUE(PlaceRecorder(temp.Path()));
    ASSERT_TRUE(WriteWholeFile(temp / L"recorder-exit.txt",
                               BytesOf("2\nvolumes " + std::to_string(GetParam().count) + "\n")));
    const WideText line{L"\"" + (temp / L"Rar.exe").units + L"\" a -v1k \"" + (out / L"x.rar").units + L"\" item"};

    ASSERT_EQ(RunAndWait(line, temp.Path()), 2);

    EXPECT_EQ(ListFolder(out), Listing(GetParam().volumes));
}

INSTANTIATE_TEST_SUITE_P(
    Counts, RecorderVolumes,
    ::testing::Values(VolumesCase{"Three", 3, {L"x.part1.rar", L"x.part2.rar", L"x.part3.rar"}},
                      VolumesCase{"TenHaveTwoDigits", 10,
                                  {L"x.part01.rar", L"x.part02.rar", L"x.part03.rar", L"x.part04.rar", L"x.part05.rar",
                                   L"x.part06.rar", L"x.part07.rar", L"x.part08.rar", L"x.part09.rar", L"x.part10.rar"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Told to write, the recorder leaves an archive the archiver itself reads as whole: its one
// file there, with headers the -hp password decrypts, or plain without one.
struct WrittenCase {
    const char* name;
    const wchar_t* switches;
    std::optional<std::wstring> password;
};
void PrintTo(const WrittenCase& c, std::ostream* out) { *out << c.name; }

class RecorderWrites : public ::testing::TestWithParam<WrittenCase> {};

TEST_P(RecorderWrites, AnArchiveTheArchiverReadsAsWhole) {
    const WrittenCase& c = GetParam();
    TempFolder temp;
    const WideText out = temp / L"out";
    ASSERT_TRUE(MakeFolder(out));
    ASSERT_TRUE(PlaceRecorder(temp.Path()));
    ASSERT_TRUE(WriteWholeFile(temp / L"recorder-exit.txt", BytesOf("0\nwrite\n")));
    const WideText archive = out / L"x.rar";
    const WideText line{L"\"" + (temp / L"Rar.exe").units + L"\" a " + c.switches + L" \"" + archive.units +
                        L"\" item"};

    ASSERT_EQ(RunAndWait(line, temp.Path()), 0);

    if (c.password) {
        ExpectArchiveHolds(archive, *c.password, temp / L"scratch", {L"recorded.txt"},
                           {{L"recorded.txt", BytesOf("recorded by the stand-in archiver\r\n")}});
    } else {
        // Without a password unrar is told never to ask for one (ExpectArchiveHolds always gives one).
        const Opened opened = Open(archive, std::nullopt);
        EXPECT_EQ(opened.names, std::vector<std::wstring>{L"recorded.txt"}) << opened.output;
        EXPECT_EQ(opened.testExitCode, 0) << opened.output;
    }
}

INSTANTIATE_TEST_SUITE_P(Passwords, RecorderWrites,
                         ::testing::Values(WrittenCase{"EncryptedHeaders", L"-hp38wf", L"38wf"},
                                           WrittenCase{"ChinesePassword", L"-hp密码2024", L"密码2024"},
                                           WrittenCase{"NoPassword", L"-ep1", std::nullopt}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
