#include "job/PackDroppedItem.h"

#include <vector>

#include "job/DataDir.h"
#include "job/DataFileNames.h"
#include "job/DroppedItem.h"
#include "job/LogLine.h"
#include "job/PackItem.h"
#include "job/PackOptions.h"
#include "job/RunLog.h"
#include "text/Arguments.h"

namespace {

PackOutcome NoArchive(NoArchiveBecause why) {
    PackOutcome outcome;
    outcome.why = why;
    return outcome;
}

PackOutcome PackArgument(const WideText& argument, const PackSettings& settings, const PackOptions& options) {
    // An archive under another password than the one the user set would be worse than none.
    if (!settings.PasswordFits) return NoArchive(NoArchiveBecause::PasswordNotHeld);
    const std::optional<DroppedItem> item = PackableItem(argument);
    if (!item) return NoArchive(NoArchiveBecause::NotAnItem);
    PackOutcome outcome = PackItem(*item, settings, options);
    if (!item->text && !outcome.exitCode && outcome.why == NoArchiveBecause::Unstated)
        outcome.why = NoArchiveBecause::NameNotHeld;
    return outcome;
}

}  // namespace

void PackDroppedItem(const PackSettings& settings) {
    const PackOptions options = ParsePackOptions(settings.Options);
    std::vector<WideText> arguments;
    GetArguments(arguments);
    // Of several items dropped at once none is packed, unless the settings ask for each.
    const bool packEach = arguments.size() == 1 || options.separateItems;
    for (const WideText& argument : arguments) {
        const PackOutcome outcome =
            packEach ? PackArgument(argument, settings, options) : NoArchive(NoArchiveBecause::SeveralItems);
        if (options.log)
            AppendToLog(DataDir + Text(kLogFileName),
                        LogLine({LogTime(), DroppedPath(argument), outcome, options.testAfterPacking, options.ignored}));
    }
}
