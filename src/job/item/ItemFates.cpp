/*
 * Expands the arguments into items, then gives each item the first outcome that already applies;
 * an item left without one goes on to be packed.
 */
#include "job/item/ItemFates.h"

#include "job/item/ChildItems.h"

namespace {

std::optional<PackOutcome> FateOf(const RunItem& item, bool packEach, const std::optional<PackOutcome>& refused,
                                  TurnAtStart turn) {
    if (turn == TurnAtStart::Cancelled) return NoArchive(NoArchiveBecause::Cancelled);
    if (refused) return refused;
    if (!packEach) return NoArchive(NoArchiveBecause::SeveralItems);
    if (item.outcome) return item.outcome;
    if (!item.item) return NoArchive(NoArchiveBecause::NotAnItem);
    return std::nullopt;
}

}  // namespace

Settings ItemSettings(const Settings& settings, bool selection) {
    Settings each = settings;
    each.separateItems = settings.separateItems || selection;
    return each;
}

bool PacksAny(const std::vector<RunItem>& arguments, const Settings& settings,
              const std::optional<PackOutcome>& refused) {
    return !arguments.empty() && PacksEachItem(arguments.size(), settings) && !refused;
}

std::vector<RunItem> DecideRunItems(const std::vector<RunItem>& arguments, const Settings& settings,
                                    const std::optional<PackOutcome>& refused, TurnAtStart turn) {
    // Counted over the arguments, before folders are expanded: one dropped folder that turns into
    // ten children still counts as one and is packed.
    const bool packEach = PacksEachItem(arguments.size(), settings);
    std::vector<RunItem> items = ItemsOfRun(arguments, settings, turn == TurnAtStart::Held);
    // The outcome ItemsOfRun may have set is overwritten here, so FateOf has to hand it back for
    // it to survive.
    for (RunItem& item : items) item.outcome = FateOf(item, packEach, refused, turn);
    return items;
}
