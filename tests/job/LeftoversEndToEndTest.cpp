// What runs cut short leave, and what only looks like it, end to end: each run records its
// temporary files in a journal before it makes them, and a later run removes only what a
// journal of an ended run of this machine and session names. A file of the user's is never
// touched, whatever its name, and neither is the item being packed.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "support/Files.h"
#include "support/Gbk.h"
#include "support/OpenedArchive.h"
#include "support/PackerFixture.h"

namespace {

constexpr long kPacked = 0;
const std::wstring kPassword = L"38wf";

// A journal as a run writes it (UTF-8, one "key=value" a line), written here from its
// fields so that a case can make it say what the case needs.
struct JournalFields {
    std::wstring machine;
    std::uint32_t session = 0;
    std::uint32_t process = 0;
    std::uint64_t started = 0;
    std::vector<std::string> files;
};

Bytes JournalText(const JournalFields& fields) {
    std::string text = "packer temporary files\r\nmachine=" + Utf8Of(fields.machine) +
                       "\r\nsession=" + std::to_string(fields.session) + "\r\nprocess=" +
                       std::to_string(fields.process) + "\r\nstarted=" + std::to_string(fields.started) + "\r\n";
    for (const std::string& file : fields.files) text += "file=" + file + "\r\n";
    return BytesOf(text);
}

// This test process: running for as long as the test runs, so a journal naming it is a live run's.
JournalFields ThisProcess() {
    JournalFields fields;
    wchar_t name[MAX_COMPUTERNAME_LENGTH + 1] = {};
    DWORD size = MAX_COMPUTERNAME_LENGTH + 1;
    if (GetComputerNameW(name, &size)) fields.machine.assign(name, size);
    DWORD session = 0;
    ProcessIdToSessionId(GetCurrentProcessId(), &session);
    fields.session = session;
    fields.process = GetCurrentProcessId();
    FILETIME created{}, exited{}, kernel{}, user{};
    GetProcessTimes(GetCurrentProcess(), &created, &exited, &kernel, &user);
    fields.started = (std::uint64_t{created.dwHighDateTime} << 32) | created.dwLowDateTime;
    return fields;
}

class Leftovers : public PackerFixture {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(PackerFixture::SetUp());
        ASSERT_NO_FATAL_FAILURE(MakePacker());
        ASSERT_TRUE(WriteSettings(L"38wf", L"真", L"日志=真"));
    }
    WideText In(std::wstring_view name) const { return items_ / name; }
};

// Files named as the program names its temporary files, beside the item: no journal names
// them, so they are the user's and stay, whatever process ids their names hold.
TEST_F(Leftovers, LookalikesBesideTheItemStay) {
    const WideText item = Item(L"小.txt");
    ASSERT_TRUE(WriteWholeFile(item, BytesOf("small")));
    const std::vector<std::wstring> lookalikes{L"~packer-5-a.rar", L"~packer-7-1.lst", L"~packer-3-4.cmt",
                                               L"~packer-3-4.part1.rar", L"~packer-9-9.jnl", L"~packer-1-2.txt"};
    for (const std::wstring& name : lookalikes) ASSERT_TRUE(WriteWholeFile(In(name), BytesOf("the user's")));

    EXPECT_EQ(packer_->Run({item}, items_), kPacked);

    std::vector<std::wstring> expected = lookalikes;
    expected.push_back(L"小.txt");
    expected.push_back(L"小（密码：38wf）.rar");
    EXPECT_EQ(ListFolder(items_), Listing(expected));
    for (const std::wstring& name : lookalikes) EXPECT_EQ(ReadWholeFile(In(name)), BytesOf("the user's")) << name;
    EXPECT_EQ(LastLogLine(), item.units + L"\t压缩包：小（密码：38wf）.rar\t完成\t退出码：0");
}

// An item named like a temporary file is packed as any other, and stays.
struct NamedCase {
    const char* name;
    const wchar_t* item;
    bool folder;
    const wchar_t* archive;
};
void PrintTo(const NamedCase& c, std::ostream* out) { *out << c.name; }

class ItemNamedLikeATemporaryFile : public Leftovers, public ::testing::WithParamInterface<NamedCase> {};

TEST_P(ItemNamedLikeATemporaryFile, IsPackedAndStays) {
    const NamedCase& c = GetParam();
    const WideText item = In(c.item);
    if (c.folder) {
        ASSERT_TRUE(MakeFolder(item));
        ASSERT_TRUE(WriteWholeFile(item / L"in.txt", BytesOf("inside")));
    } else {
        ASSERT_TRUE(WriteWholeFile(item, BytesOf("the item")));
    }

    EXPECT_EQ(packer_->Run({item}, items_), kPacked);

    const WideText archive = In(c.archive);
    EXPECT_EQ(ListFolder(items_), Listing({c.item, c.archive}));
    const Opened opened = Open(archive, kPassword);
    const std::vector<std::wstring> names =
        c.folder ? Sorted({c.item, std::wstring(c.item) + L"/in.txt"}) : std::vector<std::wstring>{c.item};
    EXPECT_EQ(opened.names, names) << opened.output;
    EXPECT_EQ(opened.testExitCode, 0) << opened.output;
    EXPECT_EQ(LastLogLine(), item.units + L"\t压缩包：" + c.archive + L"\t完成\t退出码：0");
}

INSTANTIATE_TEST_SUITE_P(
    Names, ItemNamedLikeATemporaryFile,
    ::testing::Values(NamedCase{"TemporaryArchive", L"~packer-5-a.rar", false, L"~packer-5-a（密码：38wf）.rar"},
                      NamedCase{"ListFile", L"~packer-7-1.lst", false, L"~packer-7-1（密码：38wf）.rar"},
                      NamedCase{"JournalFolder", L"~packer-3-4.jnl", true, L"~packer-3-4.jnl（密码：38wf）.rar"}),
    [](const auto& info) { return std::string(info.param.name); });

// Journals left in the folder, each beside the files it names: only one of an ended run of
// this machine and session has its files removed, and itself with them.
struct JournalCase {
    const char* name;
    void (*change)(JournalFields&);
    const char* journal;  // the journal's file text, when not the fields'
    bool removed;
};
void PrintTo(const JournalCase& c, std::ostream* out) { *out << c.name; }

class LeftJournal : public Leftovers, public ::testing::WithParamInterface<JournalCase> {};

TEST_P(LeftJournal, RemovesOnlyWhatAnEndedRunOfThisSessionRecorded) {
    const JournalCase& c = GetParam();
    JournalFields fields = ThisProcess();
    ASSERT_FALSE(fields.machine.empty());
    fields.files = {"~packer-aa-1.rar", "~packer-aa-1.cmt"};
    c.change(fields);
    const WideText item = Item(L"小.txt");
    ASSERT_TRUE(WriteWholeFile(item, BytesOf("small")));
    // A Windows archiver ended while it wrote recovery volumes leaves volumes of both kinds.
    const std::vector<std::wstring> left{L"~packer-aa-1.jnl", L"~packer-aa-1.rar", L"~packer-aa-1.part2.rar",
                                         L"~packer-aa-1.part1.rev", L"~packer-aa-1.cmt"};
    ASSERT_TRUE(WriteWholeFile(In(left[0]), c.journal ? BytesOf(c.journal) : JournalText(fields)));
    for (std::size_t i = 1; i < left.size(); ++i) ASSERT_TRUE(WriteWholeFile(In(left[i]), BytesOf("partial")));

    EXPECT_EQ(packer_->Run({item}, items_), kPacked);

    std::vector<std::wstring> expected{L"小.txt", L"小（密码：38wf）.rar"};
    if (!c.removed) expected.insert(expected.end(), left.begin(), left.end());
    EXPECT_EQ(ListFolder(items_), Listing(expected));
    EXPECT_EQ(LastLogLine(), item.units + L"\t压缩包：小（密码：38wf）.rar\t完成\t退出码：0");
}

INSTANTIATE_TEST_SUITE_P(
    Journals, LeftJournal,
    ::testing::Values(
        // The process id names a running process that started at another time: the run that
        // wrote the journal has ended, and its id was given out again.
        JournalCase{"ProcessIdGivenOutAgain", [](JournalFields& f) { f.started -= 1; }, nullptr, true},
        JournalCase{"RunStillRunning", [](JournalFields&) {}, nullptr, false},
        JournalCase{"OtherMachine", [](JournalFields& f) { f.machine += L"X"; f.started -= 1; }, nullptr, false},
        JournalCase{"OtherSession", [](JournalFields& f) { f.session += 1; f.started -= 1; }, nullptr, false},
        // Names a file of another tag: no journal of the program's.
        JournalCase{"NamesAnotherRunsFile",
                    [](JournalFields& f) { f.started -= 1; f.files.push_back("~packer-bb-2.rar"); }, nullptr, false},
        JournalCase{"NotAJournal", [](JournalFields&) {}, "packer temporary files\r\nmachine=\r\n", false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
