/*
 * Composes and parses the names of a run's files and of archive volumes. Writing and reading share
 * one prefix and one table of endings, so a name made by TemporaryPath reads back when its tag has
 * AttemptTag's form. A run's names are compared exactly, case included, while volume names and the
 * archive ending are compared ignoring case. ReadTemporaryFileName and JournalStem each narrow
 * what ReadTemporaryName accepts; VolumePath and VolumePattern both build on the stem left by
 * PathWithoutRarEnding.
 */
#include "job/files/TemporaryNames.h"

#include <algorithm>

#include "text/Digits.h"
#include "text/SameIgnoringCase.h"

namespace {

constexpr std::wstring_view kPrefix = L"~packer-";
constexpr std::wstring_view kPart = L".part";
constexpr std::wstring_view kArchiveEnding = L".rar";

struct Ending {
    TemporaryKind kind;
    std::wstring_view text;
};
// No ending is the start of another, so the order of rows does not decide a match. A kind without
// a row would get an empty ending from EndingOf, and its name would not read back.
constexpr Ending kEndings[] = {
    {TemporaryKind::Archive, L".rar"},
    {TemporaryKind::CommentCopy, L".cmt"},
    {TemporaryKind::Journal, L".jnl"},
    {TemporaryKind::ListFile, L".lst"},
    {TemporaryKind::ItemList, L".itm"},
};

std::wstring_view EndingOf(TemporaryKind kind) {
    for (const Ending& ending : kEndings)
        if (ending.kind == kind) return ending.text;
    return {};
}

std::wstring_view EndingOf(VolumeKind kind) { return kind == VolumeKind::Recovery ? L".rev" : L".rar"; }

// How many hex digits the text starts with, in the lower case AttemptTag writes.
std::size_t HexRun(std::wstring_view text) {
    return static_cast<std::size_t>(std::find_if_not(text.begin(), text.end(), IsLowerHexDigit) - text.begin());
}

bool EndsWithIgnoringCase(std::wstring_view text, std::wstring_view ending) {
    // Strictly longer, so a text that is nothing but ".rar" does not count and no stem comes out
    // empty.
    return text.size() > ending.size() && SameIgnoringCase(text.substr(text.size() - ending.size()), ending);
}

}  // namespace

WideText TemporaryPath(const WideText& folder, const WideText& tag, TemporaryKind kind) {
    return folder + WideText{std::wstring(kPrefix) + tag.units + std::wstring(EndingOf(kind))};
}

std::optional<TemporaryName> ReadTemporaryName(std::wstring_view text) {
    if (text.substr(0, kPrefix.size()) != kPrefix) return std::nullopt;
    // In "~packer-1f4-a0b1c2.rar" the process part has 3 digits and the counter 6, so tagLength is
    // 10 and the whole name 8 + 10 + 4 = 22 units long.
    const std::wstring_view rest = text.substr(kPrefix.size());
    const std::size_t process = HexRun(rest);
    // The size test comes before the index, as a text may end right after its first digits.
    if (process == 0 || process >= rest.size() || rest[process] != L'-') return std::nullopt;
    const std::size_t counter = HexRun(rest.substr(process + 1));
    if (counter == 0) return std::nullopt;
    const std::size_t tagLength = process + 1 + counter;
    for (const Ending& ending : kEndings) {
        if (rest.substr(tagLength, ending.text.size()) != ending.text) continue;
        return TemporaryName{std::wstring(rest.substr(0, tagLength)), ending.kind,
                             kPrefix.size() + tagLength + ending.text.size()};
    }
    return std::nullopt;
}

std::optional<TemporaryName> ReadTemporaryFileName(std::wstring_view name) {
    std::optional<TemporaryName> read = ReadTemporaryName(name);
    if (read && read->length != name.size()) return std::nullopt;
    return read;
}

std::optional<std::wstring> JournalStem(std::wstring_view name) {
    const std::optional<TemporaryName> read = ReadTemporaryFileName(name);
    if (!read || read->kind != TemporaryKind::Journal) return std::nullopt;
    return std::wstring(kPrefix) + read->tag;
}

std::optional<WideText> PathWithoutRarEnding(const WideText& archivePath) {
    if (!EndsWithIgnoringCase(archivePath.units, kArchiveEnding)) return std::nullopt;
    return WideText{archivePath.units.substr(0, archivePath.units.size() - kArchiveEnding.size())};
}

WideText VolumePath(const WideText& archivePath, const VolumeName& volume) {
    // Every archive path ends in ".rar"; one that does not keeps its whole name as the stem.
    const WideText stem = PathWithoutRarEnding(archivePath).value_or(archivePath);
    return stem + WideText{std::wstring(kPart) + volume.number + std::wstring(EndingOf(volume.kind))};
}

WideText VolumePattern(const WideText& archivePath) {
    return PathWithoutRarEnding(archivePath).value_or(archivePath) + WideText{std::wstring(kPart) + L"*"};
}

std::optional<VolumeName> ReadVolumeName(std::wstring_view name, std::wstring_view stem) {
    const std::size_t head = stem.size() + kPart.size();
    constexpr std::size_t kEndingSize = 4;  // ".rar", ".rev"
    // For the stem "Report" head is 6 + 5 = 11, so a name needs at least 16 units:
    // "Report.part1.rar" has them, "Report.part.rar" has 15 and is refused. This also keeps the
    // substr positions below in range.
    if (name.size() <= head + kEndingSize) return std::nullopt;
    if (!SameIgnoringCase(name.substr(0, stem.size()), stem) || !SameIgnoringCase(name.substr(stem.size(), kPart.size()), kPart))
        return std::nullopt;
    const std::wstring_view ending = name.substr(name.size() - kEndingSize);
    VolumeName volume;
    if (SameIgnoringCase(ending, EndingOf(VolumeKind::Archive))) volume.kind = VolumeKind::Archive;
    else if (SameIgnoringCase(ending, EndingOf(VolumeKind::Recovery))) volume.kind = VolumeKind::Recovery;
    else return std::nullopt;
    const std::wstring_view digits = name.substr(head, name.size() - head - kEndingSize);
    // The digits cannot be empty here, as the size test above left at least one unit; all_of would
    // accept an empty run.
    if (!std::all_of(digits.begin(), digits.end(), IsDecimalDigit)) return std::nullopt;
    // Kept as text so that leading zeros survive: "01" put back through VolumePath gives ".part01"
    // again.
    volume.number = std::wstring(digits);
    return volume;
}
