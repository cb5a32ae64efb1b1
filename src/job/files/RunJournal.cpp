#include "job/files/RunJournal.h"

#include <algorithm>
#include <charconv>
#include <string_view>

#include "job/files/TemporaryNames.h"
#include "text/CodePage.h"
#include "text/FileNameUnits.h"

namespace {

constexpr std::string_view kFirstLine = "packer temporary files";
constexpr std::string_view kNewLine = "\r\n";

std::string Utf8(const std::wstring& text) {
    const Bytes bytes = WideToUtf8(WideText{text});
    return std::string(bytes.data.begin(), bytes.data.end());
}

template <typename Number>
std::optional<Number> DecimalOf(std::string_view digits) {
    Number value{};
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return value;
}

// The value of a line "<key>=<value>", or absent for any other line.
std::optional<std::string_view> ValueOf(std::string_view line, std::string_view key) {
    if (line.size() <= key.size() || line.compare(0, key.size(), key) != 0 || line[key.size()] != '=')
        return std::nullopt;
    return line.substr(key.size() + 1);
}

// A name of the run's own: "<stem>.<ending>", nothing that reaches another folder.
bool OwnName(const std::wstring& name, const std::wstring& stem) {
    if (name.size() <= stem.size() + 1 || name.compare(0, stem.size(), stem) != 0 || name[stem.size()] != L'.')
        return false;
    return std::none_of(name.begin(), name.end(), [](wchar_t unit) { return unit >= 0x20 && IsNoFileNameUnit(unit); });
}

}  // namespace

Bytes JournalBytes(const RunJournal& journal) {
    std::string text(kFirstLine);
    text += kNewLine;
    text += "machine=" + Utf8(journal.run.machine) + std::string(kNewLine);
    text += "session=" + std::to_string(journal.run.session) + std::string(kNewLine);
    text += "process=" + std::to_string(journal.run.process) + std::string(kNewLine);
    text += "started=" + std::to_string(journal.run.started) + std::string(kNewLine);
    for (const std::wstring& file : journal.files) text += "file=" + Utf8(file) + std::string(kNewLine);
    Bytes bytes;
    bytes.data.assign(text.begin(), text.end());
    return bytes;
}

std::optional<RunJournal> ReadJournal(const Bytes& bytes, const std::wstring& stem) {
    const std::string_view text(reinterpret_cast<const char*>(bytes.data.data()), bytes.data.size());
    std::vector<std::string_view> lines;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = text.find(kNewLine, start);
        if (end == std::string_view::npos) return std::nullopt;  // every line is ended
        lines.push_back(text.substr(start, end - start));
        start = end + kNewLine.size();
    }
    if (lines.size() < 6 || lines[0] != kFirstLine) return std::nullopt;
    const std::optional<std::string_view> machine = ValueOf(lines[1], "machine");
    const std::optional<std::string_view> session = ValueOf(lines[2], "session");
    const std::optional<std::string_view> process = ValueOf(lines[3], "process");
    const std::optional<std::string_view> started = ValueOf(lines[4], "started");
    if (!machine || !session || !process || !started) return std::nullopt;
    RunJournal journal;
    journal.run.machine = Utf8ToWide(Bytes{std::vector<std::uint8_t>(machine->begin(), machine->end())}).units;
    const auto sessionNumber = DecimalOf<std::uint32_t>(*session);
    const auto processNumber = DecimalOf<std::uint32_t>(*process);
    const auto startedNumber = DecimalOf<std::uint64_t>(*started);
    if (!sessionNumber || !processNumber || !startedNumber) return std::nullopt;
    journal.run.session = *sessionNumber;
    journal.run.process = *processNumber;
    journal.run.started = *startedNumber;
    for (std::size_t i = 5; i < lines.size(); ++i) {
        const std::optional<std::string_view> file = ValueOf(lines[i], "file");
        if (!file) return std::nullopt;
        std::wstring name = Utf8ToWide(Bytes{std::vector<std::uint8_t>(file->begin(), file->end())}).units;
        if (!OwnName(name, stem)) return std::nullopt;
        journal.files.push_back(std::move(name));
    }
    return journal;
}

std::optional<std::wstring> JournalCandidate(std::wstring_view name, bool folder, std::uint64_t size) {
    constexpr std::uint64_t kLargestJournal = 64 * 1024;
    if (folder || size > kLargestJournal) return std::nullopt;
    return JournalStem(name);
}
