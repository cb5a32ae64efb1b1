/*
 * Puts a settings line without effect, or an ignored value, into one UTF-8 note that joins the
 * language's words with the user's own text. Section and line are both cut by Shown, so a long one
 * cannot fill the notice.
 */
#include "job/report/SettingsRemarkWords.h"

#include "job/report/LogLine.h"
#include "job/words/Word.h"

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
    // Only a value outside the listed reasons gets here; it is worded like NotAKey so that the
    // remark still gives a reason.
    return IDS_REMARK_NOT_A_KEY;
}

// A long line is shown by its start.
std::u8string Shown(const WideText& text) {
    constexpr std::size_t kShownUnits = 40;
    // Forty units pass whole; of 41, the first 40 stay and "…" follows.
    WideText shown{text.units.substr(0, kShownUnits)};
    if (text.units.size() > kShownUnits) shown.units += L"…";
    return NoteText(shown);
}

}  // namespace

std::u8string SettingsRemarkWords(const SettingsRemark& remark, Language language) {
    std::u8string words = Utf8Word(language, IDS_REMARK_HEADING);
    // For these two reasons the line follows the heading directly, with no section in brackets.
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
