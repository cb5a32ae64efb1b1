/*
 * Builds the share text from the outcomes that have an archive, and words the log's note for a
 * failed put.
 */
#include "job/report/ShareText.h"

#include <string>

#include "job/report/ProgressTexts.h"
#include "job/words/Word.h"

WideText ShareText(const std::vector<PackOutcome>& outcomes, Language language) {
    std::wstring text;
    for (const PackOutcome& outcome : outcomes) {
        if (!outcome.archive) continue;
        // Testing the text, not the position, avoids a leading blank line when the first outcomes
        // have no archive.
        if (!text.empty()) text += L"\r\n\r\n";
        text += ArchiveName(outcome, language);
        if (!outcome.password.Empty()) text += L"\r\n" + Word(language, IDS_PASSWORD_LABEL) + outcome.password.units;
    }
    return WideText{text};
}

std::u8string NotSharedMeaning(ClipboardPut put, Language language) {
    switch (put) {
        case ClipboardPut::Busy: return Utf8Word(language, IDS_SHARE_BUSY);
        case ClipboardPut::Failed: return Utf8Word(language, IDS_SHARE_FAILED);
        case ClipboardPut::Put: break;
    }
    // Put ends here, and its empty result keeps the caller from logging.
    return {};
}
