// The lists of files to store: how they are written, how the archiver splits them, and that
// any number of them leaves a line the interpreter runs, keeping those worth the most.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "archiver/ComposeArchiverCommand.h"
#include "archiver/Interpreter.h"
#include "archiver/StoredSwitches.h"
#include "rarargs/SplitRarCommandLine.h"

namespace {

ArchiverCommandRequest PackingRequest() {
    ArchiverCommandRequest request;
    request.threads = 8;  // the processors the run counted
    request.archiver = WideText{L"C:\\Tools\\Packer\\data\\Rar.exe"};
    request.commentFile = WideText{L"C:\\Tools\\Packer\\data\\~packer-1-1.cmt"};
    request.source = WideText{L"D:\\Work\\Report"};
    request.archivePath = WideText{L"D:\\Work\\~packer-1-1.rar"};
    request.solid = 1;
    request.method = 3;
    request.password = WideText{L"38wf"};
    request.dictionaryMb = 64;
    request.recurse = 1;
    return request;
}

// The values of every -ms switch, as the archiver splits the line.
std::vector<std::wstring> StoredValues(const WideText& line) {
    std::vector<std::wstring> values;
    for (const std::wstring& argument : SplitRarCommandLine(line.units))
        if (argument.starts_with(L"-ms")) values.push_back(argument.substr(3));
    return values;
}

// Every entry of the values, in order.
std::vector<std::wstring> Entries(const std::vector<std::wstring>& values) {
    std::vector<std::wstring> entries;
    for (const std::wstring& value : values) {
        std::size_t start = 0;
        for (std::size_t end; (end = value.find(L';', start)) != std::wstring::npos; start = end + 1)
            entries.push_back(value.substr(start, end - start));
        entries.push_back(value.substr(start));
    }
    return entries;
}

std::vector<WideText> Extensions(std::size_t count, std::size_t length) {
    std::vector<WideText> masks;
    for (std::size_t i = 0; i < count; ++i) {
        std::wstring mask(1, L'x');
        mask += std::to_wstring(i);
        mask.resize(length, L'q');
        masks.push_back(WideText{mask});
    }
    return masks;
}

std::size_t LineLength(const WideText& line) { return InterpreterPrefix(kPlatformNt).units.size() + line.units.size(); }

struct WrittenCase {
    const char* name;
    std::vector<WideText> masks;
    std::wstring written;
};
void PrintTo(const WrittenCase& c, std::ostream* out) { *out << c.name; }

class StoredSwitchesWritten : public ::testing::TestWithParam<WrittenCase> {};

TEST_P(StoredSwitchesWritten, AsTheArchiverReadsThem) {
    EXPECT_EQ(StoredSwitches(GetParam().masks, kLongestInterpreterLine).units, GetParam().written);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StoredSwitchesWritten,
    ::testing::Values(WrittenCase{"None", {}, L""},
                      WrittenCase{"OneEntry", {WideText{L"mp4"}}, L" -msmp4"},
                      // The semicolon splits the list for the archiver; for cmd.exe it separates
                      // words as a blank does, so a list is quoted like a value with a blank.
                      WrittenCase{"OneList", {WideText{L"mp4"}, WideText{L"jpg"}, WideText{L"*."}, WideText{L"level1.dat"}},
                                  L" -ms\"mp4;jpg;*.;level1.dat\""},
                      WrittenCase{"NameWithBlank", {WideText{L"mp4"}, WideText{L"my level.dat"}}, L" -ms\"mp4;my level.dat\""},
                      WrittenCase{"ChineseName", {WideText{L"关卡.dat"}}, L" -ms关卡.dat"},
                      WrittenCase{"EmojiName", {WideText{L"😀.dat"}, WideText{L"a 😀"}}, L" -ms\"😀.dat;a 😀\""},
                      WrittenCase{"EmptyEntriesDropped", {WideText(), WideText{L"mp4"}, WideText()}, L" -msmp4"}),
    [](const auto& info) { return std::string(info.param.name); });

// Hundreds of extensions: split over -ms switches of at most 1,023 characters each (the
// archiver drops the rest of a value without a word), every one kept, in order.
TEST(StoredSwitches, LongListsAreSplitIntoValuesTheArchiverReadsWhole) {
    ArchiverCommandRequest request = PackingRequest();
    request.storedMasks = Extensions(500, 8);

    const WideText line = ComposeArchiverCommand(request);

    const std::vector<std::wstring> values = StoredValues(line);
    ASSERT_GE(values.size(), 4u);
    for (const std::wstring& value : values) EXPECT_LE(value.size(), 1023u);
    std::vector<std::wstring> expected;
    for (const WideText& mask : request.storedMasks) expected.push_back(mask.units);
    EXPECT_EQ(Entries(values), expected);
    EXPECT_LE(LineLength(line), kLongestInterpreterLine);
}

// More than the line can hold: the line stays runnable, the entries worth most come first
// and are kept, and a short one after a long one that no longer fits still finds room.
TEST(StoredSwitches, LineNeverGrowsBeyondWhatTheInterpreterRuns) {
    ArchiverCommandRequest request = PackingRequest();
    request.exclusionList = WideText{L"D:\\" + std::wstring(2000, L'e')};
    request.storedMasks = Extensions(2000, 12);
    request.storedMasks.insert(request.storedMasks.begin() + 5, WideText{L"%TEMP%"});

    const WideText line = ComposeArchiverCommand(request);

    EXPECT_LE(LineLength(line), kLongestInterpreterLine);
    EXPECT_GT(LineLength(line), kLongestInterpreterLine - 100) << "the room is used";
    const std::vector<std::wstring> entries = Entries(StoredValues(line));
    ASSERT_GT(entries.size(), 300u);
    ASSERT_LT(entries.size(), 2001u);
    for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(entries[i], request.storedMasks[i].units);
    // "%" takes eight characters on the protected line; the archiver still gets one.
    EXPECT_EQ(entries[5], L"%%cd:~,%TEMP%%cd:~,%") << "before cmd.exe reads it";
    // A line near its end: an entry of a few characters fits where a long one did not.
    request.storedMasks = Extensions(600, 12);
    request.storedMasks.push_back(WideText{L"z"});
    const std::vector<std::wstring> shortLast = Entries(StoredValues(ComposeArchiverCommand(request)));
    EXPECT_EQ(shortLast.back(), L"z");
}

TEST(StoredSwitches, RoomTooSmallForAnyEntryWritesNone) {
    EXPECT_EQ(StoredSwitches({WideText{L"mp4"}}, 6).units, L"");
    EXPECT_EQ(StoredSwitches({WideText{L"mp4"}}, 8).units, L" -msmp4");
    EXPECT_EQ(StoredSwitches({WideText{L"mkv"}, WideText{L"mp4"}}, 8).units, L" -msmkv");
    EXPECT_EQ(StoredSwitches({WideText{L"mkv"}, WideText{L"mp4"}}, 12).units, L" -msmkv");
    EXPECT_EQ(StoredSwitches({WideText{L"mkv"}, WideText{L"mp4"}}, 13).units, L" -ms\"mkv;mp4\"");
}

// The switches stand with the others, before the archive; the rest of the line is as before.
TEST(StoredSwitches, StandBeforeTheArchive) {
    ArchiverCommandRequest request = PackingRequest();
    request.storedMasks = {WideText{L"mp4"}, WideText{L"*."}};
    EXPECT_EQ(ComposeArchiverCommand(request).units,
              L"C:\\Tools\\Packer\\data\\Rar.exe a -r -ep1 -hp38wf -s -m3 -mt8 -md64m -ms\"mp4;*.\" "
              L"\"D:\\Work\\~packer-1-1.rar\" \"D:\\Work\\Report\" -scuc -zC:\\Tools\\Packer\\data\\~packer-1-1.cmt "
              L"\"D:\\Work\\Report\"");
}

}  // namespace
