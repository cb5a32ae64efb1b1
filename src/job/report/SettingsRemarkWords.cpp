#include "job/report/SettingsRemarkWords.h"

#include "job/report/LogLine.h"
#include "job/words/Word.h"
#include "text/CodePage.h"

namespace {

unsigned RemarkMeaning(RemarkBecause why) {
    switch (why) {
        case RemarkBecause::NotAKey: return IDS_REMARK_NOT_A_KEY;
        case RemarkBecause::NoEqualsSign: return IDS_REMARK_NO_EQUALS_SIGN;
        case RemarkBecause::RepeatedKey: return IDS_REMARK_REPEATED_KEY;
        case RemarkBecause::RepeatedSection: return IDS_REMARK_REPEATED_SECTION;
        case RemarkBecause::OutsideSection: return IDS_REMARK_OUTSIDE_SECTION;
        case RemarkBecause::NotInPreset: return IDS_REMARK_NOT_IN_PRESET;
    }
    return IDS_REMARK_NOT_A_KEY;
}

// A control character of the file would break the log's line into fields or lines; a long
// line is shown by its start.
std::u8string Shown(const WideText& text) {
    constexpr std::size_t kShownUnits = 40;
    WideText shown{text.units.substr(0, kShownUnits)};
    for (wchar_t& unit : shown.units)
        if (unit < 0x20) unit = L' ';
    if (text.units.size() > kShownUnits) shown.units += L"…";
    const Bytes utf8 = WideToUtf8(shown);
    return std::u8string(utf8.data.begin(), utf8.data.end());
}

}  // namespace

std::u8string SettingsRemarkWords(const SettingsRemark& remark, Language language) {
    std::u8string words = Utf8Word(language, IDS_REMARK_HEADING);
    if (remark.why != RemarkBecause::RepeatedSection && remark.why != RemarkBecause::OutsideSection) {
        words += u8"[";
        words += Shown(remark.section);
        words += u8"] ";
    }
    words += Shown(remark.line);
    words += Utf8Word(language, IDS_ITEM_BECAUSE);
    words += Utf8Word(language, RemarkMeaning(remark.why));
    return words;
}

std::u8string IgnoredSettingNote(const IgnoredSetting& ignored, Language language) {
    const Bytes words = IgnoredSettingWords(ignored, language);
    std::u8string note = Utf8Word(language, IDS_REMARK_IGNORED);
    note.append(words.data.begin(), words.data.end());
    return note;
}
