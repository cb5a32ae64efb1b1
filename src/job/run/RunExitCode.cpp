/*
 * Reduces a run's outcomes to one exit code by tests in order of precedence: the first that
 * matches decides, so their order must stay.
 */
#include "job/run/RunExitCode.h"

#include <algorithm>

namespace {

// Outcomes that say the argument itself names nothing to pack, before any packing began.
bool NamesNothingToPack(const PackOutcome& outcome) {
    return outcome.why == NoArchiveBecause::NotAnItem || outcome.why == NoArchiveBecause::ItemMissing ||
           outcome.why == NoArchiveBecause::NameInvalid ||
           outcome.why == NoArchiveBecause::SeveralItems || outcome.why == NoArchiveBecause::MergedRoot;
}

}  // namespace

RunExitCode ExitCodeOf(const std::vector<PackOutcome>& outcomes) {
    const auto any = [&](auto test) { return std::any_of(outcomes.begin(), outcomes.end(), test); };
    if (any([](const PackOutcome& o) { return o.why == NoArchiveBecause::Cancelled; })) return RunExitCode::Cancelled;
    // all_of is true for an empty list, so without the check for empty a start without items would
    // give 3 and not 0. One missing item beside a packed one fails this test and gives
    // ItemNotPacked, 2.
    if (!outcomes.empty() && std::all_of(outcomes.begin(), outcomes.end(), NamesNothingToPack))
        return RunExitCode::NothingToPack;
    if (any([](const PackOutcome& o) { return !o.archive; })) return RunExitCode::ItemNotPacked;
    if (any([](const PackOutcome& o) { return o.exitCode != 0u; })) return RunExitCode::PackedWithWarning;
    return RunExitCode::Packed;
}
