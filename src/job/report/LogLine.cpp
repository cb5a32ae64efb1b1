#include "job/report/LogLine.h"

#include <windows.h>

#include <cwchar>
#include <iterator>
#include <string>
#include <string_view>

#include "job/report/OutcomeWords.h"
#include "job/report/ProgressTexts.h"
#include "job/words/Word.h"
#include "text/CodePage.h"
#include "text/FileNameUnits.h"
#include "text/PathText.h"

namespace {

constexpr std::size_t kShownValueChars = 64;

void Append(Bytes& line, std::u8string_view utf8) { line.data.insert(line.data.end(), utf8.begin(), utf8.end()); }
void Append(Bytes& line, const Bytes& utf8) { line.data.insert(line.data.end(), utf8.data.begin(), utf8.data.end()); }
void Append(Bytes& line, const std::string& ascii) { line.data.insert(line.data.end(), ascii.begin(), ascii.end()); }

unsigned IgnoredMeaning(IgnoredBecause why) {
    switch (why) {
        case IgnoredBecause::NotYesOrNo: return IDS_IGNORED_NOT_YES_OR_NO;
        case IgnoredBecause::NotASize: return IDS_IGNORED_NOT_A_SIZE;
        case IgnoredBecause::NotAPercent: return IDS_IGNORED_NOT_A_PERCENT;
        case IgnoredBecause::NotAVolumeCount: return IDS_IGNORED_NOT_A_VOLUME_COUNT;
        case IgnoredBecause::NoVolumes: return IDS_IGNORED_NO_VOLUMES;
        case IgnoredBecause::NotALength: return IDS_IGNORED_NOT_A_LENGTH;
        case IgnoredBecause::NotAMethod: break;
    }
    return IDS_IGNORED_NOT_A_METHOD;
}


// The value up to its kShownValueChars-th character (a surrogate pair is one), tabs as blanks.
Bytes ShownValue(const WideText& value) {
    const std::wstring& units = value.units;
    std::size_t end = 0;
    std::size_t chars = 0;
    while (end < units.size() && chars < kShownValueChars) {
        end += IsHighSurrogate(units[end]) && end + 1 < units.size() ? 2 : 1;
        ++chars;
    }
    std::wstring shown = units.substr(0, end);
    for (wchar_t& c : shown)
        if (c == L'\t') c = L' ';
    Bytes utf8 = WideToUtf8(WideText{shown});
    if (end < units.size()) Append(utf8, std::u8string_view(u8"…"));
    return utf8;
}

}  // namespace

Bytes IgnoredSettingWords(const IgnoredSetting& ignored, Language language) {
    Bytes words = WideToUtf8(ignored.key);
    Append(words, u8"=");
    Append(words, ShownValue(ignored.value));
    Append(words, Utf8Word(language, IDS_LOG_WHY_OPEN));
    Append(words, Utf8Word(language, IgnoredMeaning(ignored.why)));
    Append(words, Utf8Word(language, IDS_LOG_WHY_CLOSE));
    return words;
}

Bytes LogLine(const LogEntry& entry, Language language) {
    const auto word = [language](unsigned id) { return Utf8Word(language, id); };
    const PackOutcome& outcome = entry.outcome;
    Bytes line;
    Append(line, WideToUtf8(entry.time));
    Append(line, u8"\t");
    Append(line, WideToUtf8(entry.item));
    Append(line, u8"\t");
    Append(line, word(IDS_LOG_ARCHIVE));
    if (outcome.archive) {
        Append(line, WideToUtf8(WideText{ArchiveName(outcome, language)}));
    } else {
        Append(line, word(IDS_LOG_NONE));
    }
    Append(line, u8"\t");
    Append(line, OutcomeWords(outcome, entry.testAfterPacking, language));
    Append(line, u8"\t");
    Append(line, word(IDS_LOG_EXIT_CODE));
    if (outcome.exitCode)
        Append(line, std::to_string(*outcome.exitCode));
    else
        Append(line, word(IDS_LOG_NONE));
    // Which archiver made it, when it is not the data folder's: an installed WinRAR's.
    if (outcome.archiver) {
        Append(line, u8"\t");
        Append(line, word(IDS_LOG_ARCHIVER));
        Append(line, WideToUtf8(*outcome.archiver));
    }
    // A made password the name does not show would be nowhere else: the archive could not
    // be opened. One the name shows is here all the same, for a search of the log.
    if (outcome.archive && outcome.passwordMade) {
        Append(line, u8"\t");
        Append(line, word(IDS_PASSWORD_LABEL));
        Append(line, WideToUtf8(outcome.password));
    }
    for (std::size_t i = 0; i < entry.ignored.size(); ++i) {
        if (i == 0) Append(line, u8"\t");
        Append(line, word(i == 0 ? IDS_LOG_IGNORED : IDS_LOG_IGNORED_SEPARATOR));
        Append(line, IgnoredSettingWords(entry.ignored[i], language));
    }
    Append(line, u8"\r\n");
    return line;
}

Bytes NoteLine(const WideText& time, const WideText& subject, std::u8string_view note) {
    Bytes line;
    Append(line, WideToUtf8(time));
    Append(line, u8"\t");
    Append(line, WideToUtf8(subject));
    Append(line, u8"\t");
    Append(line, note);
    Append(line, u8"\r\n");
    return line;
}

std::u8string NoteText(const WideText& text) {
    std::wstring shown = text.units;
    for (wchar_t& unit : shown)
        if (unit < 0x20) unit = L' ';
    const Bytes utf8 = WideToUtf8(WideText{shown});
    return std::u8string(utf8.data.begin(), utf8.data.end());
}

WideText LogTime() {
    SYSTEMTIME now{};
    GetLocalTime(&now);
    wchar_t time[32];
    std::swprintf(time, std::size(time), L"%04u-%02u-%02u %02u:%02u:%02u", now.wYear, now.wMonth, now.wDay,
                  now.wHour, now.wMinute, now.wSecond);
    return WideText{time};
}
