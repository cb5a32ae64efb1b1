// What each item of a run comes to before any packing, decided where the run's items are made:
// the order in which a cancel while waiting, the run's refusal, several items, an item's own
// outcome and an argument that names no item are settled, and whether a run waits for its turn.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "job/item/ItemFates.h"

namespace {

using Why = NoArchiveBecause;
using Fate = std::optional<NoArchiveBecause>;  // absent: left to the packer

// The arguments name nothing on disk: no folder's children are listed, and the packer would
// be the one to find them missing.
const std::wstring kItem = L"Q:\\no\\such\\";

struct FateCase {
    const char* name;
    std::vector<std::wstring> arguments;
    bool separateItems;
    bool mergeItems;
    bool selection;
    Fate refused;
    TurnAtStart turn;
    bool packsAny;  // expected: whether the run waits for its turn
    std::vector<Fate> fates;
};
void PrintTo(const FateCase& c, std::ostream* out) { *out << c.name; }

class ItemFates : public ::testing::TestWithParam<FateCase> {};

TEST_P(ItemFates, AreDecidedBeforeAnyPacking) {
    const FateCase& c = GetParam();
    Settings settings;
    settings.separateItems = c.separateItems;
    settings.mergeItems = c.mergeItems;
    const Settings itemSettings = ItemSettings(settings, c.selection);
    std::vector<WideText> arguments;
    for (const std::wstring& argument : c.arguments) arguments.push_back(WideText{argument});
    const std::vector<RunItem> read = ReadRunItems(arguments);
    const std::optional<PackOutcome> refused = c.refused ? std::optional(NoArchive(*c.refused)) : std::nullopt;

    EXPECT_EQ(PacksAny(read, itemSettings, refused), c.packsAny);
    std::vector<Fate> fates;
    for (const RunItem& item : DecideRunItems(read, itemSettings, refused, c.turn))
        fates.push_back(item.outcome ? Fate(item.outcome->why) : std::nullopt);
    EXPECT_EQ(fates, c.fates);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ItemFates,
    ::testing::Values(
        FateCase{"NoArguments", {}, false, false, false, std::nullopt, TurnAtStart::NotWaited, false, {}},
        FateCase{"OneLeftToThePacker", {kItem + L"a"}, false, false, false, std::nullopt, TurnAtStart::Held, true,
                 {std::nullopt}},
        FateCase{"SeveralWithoutPackingEach", {kItem + L"a", kItem + L"b"}, false, false, false, std::nullopt,
                 TurnAtStart::NotWaited, false, {Why::SeveralItems, Why::SeveralItems}},
        FateCase{"ASelectionPacksEach", {kItem + L"a", kItem + L"b"}, false, false, true, std::nullopt,
                 TurnAtStart::Held, true, {std::nullopt, std::nullopt}},
        FateCase{"NoItemsAmongThePacked", {kItem + L"a", L"C:\\", L""}, true, false, false, std::nullopt,
                 TurnAtStart::Held, true, {std::nullopt, Why::NotAnItem, Why::NotAnItem}},
        // The refusal comes before several items and before an argument that names no item.
        FateCase{"RefusedBeforeSeveral", {kItem + L"a", L"C:\\"}, false, false, false, Why::UnknownPreset,
                 TurnAtStart::NotWaited, false, {Why::UnknownPreset, Why::UnknownPreset}},
        FateCase{"RefusedBeforeNoItem", {L"C:\\"}, false, false, false, Why::PasswordNotGiven, TurnAtStart::NotWaited,
                 false, {Why::PasswordNotGiven}},
        // Cancelled while it waited: every item, whatever it would have come to.
        FateCase{"CancelledWhileWaiting", {kItem + L"a", L"C:\\"}, true, false, false, std::nullopt,
                 TurnAtStart::Cancelled, true, {Why::Cancelled, Why::Cancelled}},
        // Merged, the one item keeps the outcome it was made with; cancelled, it is cancelled.
        FateCase{"MergedWithARoot", {kItem + L"a", L"C:\\"}, false, true, false, std::nullopt, TurnAtStart::Held, true,
                 {Why::MergedRoot}},
        FateCase{"MergedCancelled", {kItem + L"a", L"C:\\"}, false, true, false, std::nullopt, TurnAtStart::Cancelled,
                 true, {Why::Cancelled}},
        FateCase{"MergedLeftToThePacker", {kItem + L"a", kItem + L"b"}, false, true, false, std::nullopt,
                 TurnAtStart::Held, true, {std::nullopt}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
