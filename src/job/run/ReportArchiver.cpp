/*
 * Logs and shows why a start without items has no archiver to pack with, using the words an item's
 * outcome would carry. The log line is written before the icon is tried, so where no icon can be
 * shown the reason still reaches the log.
 */
#include "job/run/ReportArchiver.h"

#include <string>

#include "job/packing/PackPlan.h"
#include "job/report/OutcomeWords.h"
#include "text/CodePage.h"

namespace {

// Only a build without an archiver of its own looks for another, and can find none.
bool LookedForInstalled(ArchiverSource source) {
    switch (source) {
        case ArchiverSource::NotFound:
        case ArchiverSource::Only32Bit:
        case ArchiverSource::TooOld:
        case ArchiverSource::NotAProgram: return true;
        case ArchiverSource::DataFolder:
        case ArchiverSource::Installed:
        case ArchiverSource::Missing: return false;
    }
    // Every case above returns, so only a value not listed there gets here, and it reports
    // nothing.
    return false;
}

}  // namespace

void ReportNoArchiver(const ChosenArchiver& archiver, const Settings& settings, bool startedWithoutItems,
                      Language language, LogWriter& log, RunIcon& icon) {
    if (!startedWithoutItems || !LookedForInstalled(archiver.source)) return;
    const Bytes words = NoArchiveWords(NoArchive(WithoutArchiver(archiver)), false, language);
    const std::u8string note(words.data.begin(), words.data.end());
    if (settings.log) log.Note(note);
    if (!icon.Show(WideText{L"packer"})) return;
    // Finish needs the icon that Show has just put up, hence the return above when there is none.
    icon.Finish(FinishedNotice{.title = WideText{L"packer"}, .text = Utf8ToWide(words), .failed = true,
                               .select = std::nullopt});
}
