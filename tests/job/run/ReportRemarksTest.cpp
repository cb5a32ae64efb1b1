// What the run says of the settings file's lines that do nothing and of the values its settings
// ignore: the log's lines, timed by the run's clock, and the notice's notes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "job/report/SettingsRemarkWords.h"
#include "job/run/ReportRemarks.h"
#include "support/FileBytes.h"
#include "support/Gbk.h"
#include "text/CodePage.h"

namespace {

class LogStandIn final : public LogWriter {
public:
    void Append(const Bytes& line) override { lines.push_back(line); }
    void Note(std::u8string_view note) override { notes.emplace_back(note); }
    std::vector<Bytes> lines;
    std::vector<std::u8string> notes;
};

class ClockStandIn final : public RunClock {
public:
    WideText Now() const override { return WideText{L"2025-01-31 14:03:22"}; }
};

struct RemarksCase {
    const char* name;
    bool defaultsLog;  // 初始化's 日志
    const wchar_t* preset;  // the run's preset, "" for 初始化's settings
    bool lineLogged;
};
void PrintTo(const RemarksCase& c, std::ostream* out) { *out << c.name; }

Bytes BytesOfUtf8(const std::u8string& words) { return Bytes{{words.begin(), words.end()}}; }

class ReportRemarksTable : public ::testing::TestWithParam<RemarksCase> {};

// The run's settings decide whether the log says it, a preset's with a preset; the notes are
// there either way: the remarks first, then the values ignored.
TEST_P(ReportRemarksTable, LogsWithTheRunsSettingsAndReturnsTheNotes) {
    const RemarksCase& c = GetParam();
    RunInputs inputs;
    inputs.dataDir = WideText{L"C:\\工具\\packer\\data\\"};
    inputs.file.defaults.log = c.defaultsLog;
    const SettingsRemark remark{WideText{L"初始化"}, WideText{L"颜色=红"}, RemarkBecause::NotAKey};
    inputs.file.remarks = {remark};
    const IgnoredSetting ignored{WideText{L"分卷大小"}, WideText{L"大"}, IgnoredBecause::NotASize};
    Preset preset{WideText{L"仅存储"}, {}};
    preset.settings.log = !c.defaultsLog;
    preset.settings.ignored = {ignored};
    inputs.file.defaults.ignored = {ignored};
    inputs.file.presets = {preset};
    inputs.preset = WideText{c.preset};
    LogStandIn log;

    const std::vector<WideText> notes = ReportRemarks(inputs, log, ClockStandIn{});

    const std::u8string remarkWords = SettingsRemarkWords(remark, Language::Simplified);
    const std::u8string ignoredWords = IgnoredSettingNote(ignored, Language::Simplified);
    ASSERT_EQ(notes.size(), 2u);
    EXPECT_EQ(notes[0], Utf8ToWide(BytesOfUtf8(remarkWords)));
    EXPECT_EQ(notes[1], Utf8ToWide(BytesOfUtf8(ignoredWords)));
    const std::vector<Bytes> lines =
        c.lineLogged ? std::vector<Bytes>{Utf8(L"2025-01-31 14:03:22\tC:\\工具\\packer\\data\\压缩配置.ini\t") +
                                          BytesOfUtf8(remarkWords) + BytesOf("\r\n")}
                     : std::vector<Bytes>{};
    EXPECT_EQ(log.lines, lines);
    EXPECT_TRUE(log.notes.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReportRemarksTable,
    ::testing::Values(RemarksCase{"DefaultsWithTheLog", true, L"", true},
                      RemarksCase{"DefaultsWithoutTheLog", false, L"", false},
                      RemarksCase{"APresetWithTheLog", false, L"仅存储", true},
                      RemarksCase{"APresetWithoutTheLog", true, L"仅存储", false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
