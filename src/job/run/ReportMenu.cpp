#include "job/run/ReportMenu.h"

#include <optional>
#include <string>

#include "job/report/LogLine.h"
#include "job/words/Word.h"

namespace {

// What a change is called, and why it came about: the ids of both words.
struct MenuNote {
    unsigned heading;
    unsigned why;
};

std::optional<MenuNote> NoteOf(MenuChange change) {
    switch (change) {
        case MenuChange::RefusedPercent: return MenuNote{IDS_MENU_BACKGROUND_NOT_ADDED, IDS_MENU_BACKGROUND_PERCENT};
        // A failure may be another start's turn at the entries, which it is making meanwhile
        // (the lock's wait ran out), or a key that refuses to be written; the next start
        // tries again.
        case MenuChange::Failed:
            return MenuNote{IDS_MENU_FAILED, IDS_MENU_FAILED_WHY};
        case MenuChange::Unchanged:
        case MenuChange::Changed: break;
    }
    return std::nullopt;
}

}  // namespace

Bytes MenuLogLine(MenuChange change, const WideText& time, const WideText& program, Language language) {
    const std::optional<MenuNote> note = NoteOf(change);
    if (!note) return {};
    return NoteLine(time, program,
                    Utf8Word(language, note->heading) + Utf8Word(language, IDS_HEADING_SEPARATOR) +
                        Utf8Word(language, note->why));
}

void ReportMenuChange(MenuChange change, const Settings& settings, Language language, const WideText& program,
                      bool startedWithoutItems, LogWriter& log, RunIcon& icon, const RunClock& clock) {
    const std::optional<MenuNote> note = NoteOf(change);
    if (!settings.explorerMenu || !note) return;
    if (settings.log) log.Append(MenuLogLine(change, clock.Now(), program, language));
    // A failure needs nothing of the user, who would only be told to start again.
    if (change != MenuChange::RefusedPercent || !settings.progress || !startedWithoutItems) return;
    if (!icon.Show(WideText{L"packer"})) return;
    icon.Finish(FinishedNotice{.title = WideText{Word(language, note->heading)},
                               .text = WideText{Word(language, note->why)},
                               .failed = true,
                               .select = std::nullopt});
}
